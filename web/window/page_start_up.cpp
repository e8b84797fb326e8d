#include "web/window/page_start_up.h"

#include "calc/arithmetic_mode.h"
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

int StartPage(PageStartUp& page) {
    calc::SetArithmeticMode();
    page.StartToolkit();
    try {
        page.BuildForm1();
    } catch (...) {
        page.ShowStartUpFailure(std::current_exception());
        return 1;
    }
    page.ShowForm1();
    calc::SetArithmeticMode();
    return page.RunEventLoop();
}

} // namespace web
