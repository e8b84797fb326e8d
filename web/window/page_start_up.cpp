#include "web/window/page_start_up.h"

#include "web/boxes/failure_display.h"
#include "web/controls/dom.h"

#include <stdexcept>

namespace web {

void PageStartUp::BuildForm1() { Form1_ = std::make_unique<TForm1>(ById("Form1")); }

void PageStartUp::ShowStartUpFailure(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        ShowFailure(e);
    } catch (...) {
        ShowFailure(std::runtime_error(""));
    }
}

} // namespace web
