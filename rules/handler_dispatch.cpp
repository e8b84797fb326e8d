#include "rules/handler_dispatch.h"

#include <stdexcept>

namespace rules {

void RunHandler(const std::function<void()>& handler, FailureDisplay show) noexcept {
    try {
        handler();
    } catch (const std::exception& failure) {
        show(failure);
    } catch (...) {
        show(std::runtime_error("Unknown failure"));
    }
}

} // namespace rules
