#include "ui/window/handler_dispatch.h"

#include "ui/boxes/failure_display.h"

#include <stdexcept>

namespace ui {

void RunHandler(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    } catch (...) {
        ShowFailure(std::runtime_error("Unknown failure"));
    }
}

} // namespace ui
