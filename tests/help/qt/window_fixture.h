#pragma once
// Test help: the window Form1 of one test function of a window suite, made,
// shown and put away the one way every such suite needs, its delays on the
// test's clock.
//
//   WindowFixture fixture;       -> DecimalMark '.', the test clock, then the
//                                   window built (FormCreate reads the
//                                   mark), not shown
//   WindowFixture fixture(',');  -> the same under a comma
//   WindowFixture fixture('.', table)
//                                -> the window built from another control
//                                   table (rules::Form1Components() changed)
//   fixture.Form()               -> that window
//   fixture.Pass(ms)             -> the delays' time moves on by ms, and what
//                                   falls due on the way fires (virtual_clock.h);
//                                   no other time moves them
//   fixture.Clock()              -> the clock: its Now() and Firings()
//   fixture.ShowActive()         -> shown, made the active window and waited
//                                   for; false if it never became active
//   fixture.ShowExposed()        -> shown and waited for until it is on the
//                                   screen, not made active
//   the fixture going out of scope
//                                -> the window gone and its delays with it
//                                   (nothing of it fires afterwards), then the
//                                   clock; DecimalMark and CosAlpha as they
//                                   were before the fixture; no box left up
//                                   (one still up after 5 s fails the test)
//
// What a suite needs besides it makes around it: a locale, a stand-in browser
// or a box watch after it. Row tags that state a caret write it in the caret
// notation of caret_notation.h.

#include "decimal_mark_scope.h"
#include "virtual_clock.h"

#include "calc/batten_weight.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QtTest>

#include <cstdint>
#include <utility>
#include <vector>

namespace test {

class WindowFixture {
public:
    explicit WindowFixture(char mark = '.') : before_(mark) {}
    WindowFixture(char mark, std::vector<rules::ComponentDefinition> table)
        : before_(mark), form_(std::move(table)) {}
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    ui::TForm1& Form() { return form_; }
    void Pass(std::int64_t ms) { clock_.Pass(ms); }
    VirtualClock& Clock() { return clock_; }

    bool ShowActive() {
        form_.show();
        QApplication::setActiveWindow(&form_);
        return QTest::qWaitForWindowActive(&form_);
    }

    bool ShowExposed() {
        form_.show();
        return QTest::qWaitForWindowExposed(&form_);
    }

private:
    // Made before the clock and the window, put away after them.
    class Before {
    public:
        explicit Before(char mark) : mark_(mark) {}
        Before(const Before&) = delete;
        Before& operator=(const Before&) = delete;
        ~Before() {
            calc::CosAlpha = cosAlpha_;
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        }

    private:
        DecimalMarkScope mark_;
        const double cosAlpha_ = calc::CosAlpha;
    };

    Before before_;
    VirtualClock clock_;
    ui::TForm1 form_;
};

} // namespace test
