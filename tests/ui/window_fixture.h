#pragma once
// Test help: the window Form1 of one test function of a window suite, made,
// shown and put away the one way every such suite needs.
//
//   WindowFixture fixture;       -> DecimalMark '.', then the window built
//                                   (FormCreate reads the mark), not shown
//   WindowFixture fixture(',');  -> the same under a comma
//   fixture.Form()               -> that window
//   fixture.ShowActive()         -> shown, made the active window and waited
//                                   for; false if it never became active
//   fixture.ShowExposed()        -> shown and waited for until it is on the
//                                   screen, not made active
//   the fixture going out of scope
//                                -> the window gone and its delays with it
//                                   (nothing of it fires afterwards);
//                                   DecimalMark and CosAlpha as they were
//                                   before the fixture; no box left up (one
//                                   still up after 5 s fails the test)
//
// What a suite needs besides it makes around it: a virtual clock before it
// (the clock outlives the window's delays), a locale, a stand-in browser or a
// box watch after it.
//
// Row tags that state a caret: a text with marks shows where the caret
// stands, [..] being the selected part with the caret at its end, |[..] the
// same with the caret at its start, and | the caret with nothing selected;
// a text without marks is the text alone. "4[0]": "0" selected after "4",
// as a completion leaves it; "4|0": the caret between "4" and "0".

#include "calc/batten_weight.h"
#include "calc/number_text.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QtTest>

namespace test {

class WindowFixture {
public:
    explicit WindowFixture(char mark = '.') : before_(mark) {}
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    ui::TForm1& Form() { return form_; }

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
    // Made before the window, put away after it.
    class Before {
    public:
        explicit Before(char mark) { calc::DecimalMark = mark; }
        Before(const Before&) = delete;
        Before& operator=(const Before&) = delete;
        ~Before() {
            calc::DecimalMark = mark_;
            calc::CosAlpha = cosAlpha_;
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        }

    private:
        const char mark_ = calc::DecimalMark;
        const double cosAlpha_ = calc::CosAlpha;
    };

    Before before_;
    ui::TForm1 form_;
};

} // namespace test
