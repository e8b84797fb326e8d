#pragma once
// The window's start in the page: rules::RunStartUp over the steps a browser
// has (PageStartUp):
//   1. the arithmetic mode set (calc::SetArithmeticMode)
//   2. the toolkit started: nothing to do, the page and its script are loaded
//   4. the window Form1 built in #Form1 (BuildForm1), FormCreate its last step
//      a failure -> ShowStartUpFailure: the failure's box of the page,
//                   nothing of the window made -> RunStartUp gives 1
//   5. the window shown: it is shown as it is built in the page
//   6. the arithmetic mode set again
//   -> RunStartUp gives 0 and returns at once
// What the browser does its own way:
//   3. DecimalMark is not read from the process's regional settings (a
//      browser has none; ReadDecimalMark does nothing): the page gives the
//      mark of the browser's languages (useDecimalSymbol) before the start
//      and again at every change of them.
//   7. no event loop: a page cannot block in one. The browser's own loop
//      hands each event on to the module, and closing the window is leaving
//      the page (TForm1::Close), which ends no program and gives no exit code.

#include "rules/start_up.h"
#include "web/window/Unit1.h"

#include <exception>
#include <memory>

namespace web {

class PageStartUp final : public rules::StartUp {
public:
    explicit PageStartUp(std::unique_ptr<TForm1>& form1) : Form1_(form1) {}

    void StartToolkit() override {}
    void ReadDecimalMark() override {}
    void BuildForm1() override;
    void ShowStartUpFailure(const std::exception_ptr& failure) noexcept override;
    void ShowForm1() override {}
    // The page's loop goes on without the module waiting in it.
    int RunEventLoop() override { return 0; }

private:
    std::unique_ptr<TForm1>& Form1_;
};

} // namespace web
