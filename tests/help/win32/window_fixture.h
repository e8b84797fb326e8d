#pragma once
// Test help: the Win32 window Form1 of one test, made, shown and put away
// the one way every Win32 window suite needs, on a test clock of its own.
//
//   Win32WindowFixture fixture;       -> DecimalMark '.', the test clock, then
//                                        the window built (FormCreate reads the
//                                        mark), shown, active, its first tab
//                                        stop focused
//   Win32WindowFixture fixture(',');  -> the same under a comma
//   Win32WindowFixture fixture('.', table)
//                                     -> the window built from another control
//                                        table (rules::Form1Components() changed)
//   fixture.Form()                    -> that window
//   fixture.Pass(ms)                  -> the delays' time moves on (Win32TestClock)
//   fixture.Clock()                   -> the clock, to refuse timers
//   fixture.Control(name)             -> a component's child window
//   fixture.Text(name)                -> its text, read through its window
//                                        (WM_GETTEXT)
//   fixture.FocusByTab(name)          -> Tab pressed until the control has the
//                                        focus: at least once, at most one round
//                                        of the tab order; its text is then
//                                        selected whole. False if it never came.
//   fixture.TypeOver(name, text)      -> the same, then the text typed over the
//                                        selection (Delete for an empty text)
//   fixture.ChooseFromList(name, i)   -> a combo box's list opened by a click on
//                                        its button and its entry i clicked; true
//                                        once the list has closed again
//   the fixture going out of scope    -> the window gone and its delays with
//                                        it; DecimalMark and CosAlpha as they
//                                        were before
// The window may be closed by the test (Alt+F4, WM_CLOSE): Handle() and
// every Control() are then null, and the fixture has nothing left to put
// away. A test still running a minute after its fixture was made ends the
// suite with what its thread shows (HangGuard).

#include "decimal_mark_scope.h"
#include "hang_guard.h"
#include "rules/form_definition.h"
#include "test_clock.h"
#include "win32/window/Unit1.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

class Win32WindowFixture {
public:
    explicit Win32WindowFixture(char mark = '.');
    Win32WindowFixture(char mark, std::vector<rules::ComponentDefinition> table);
    ~Win32WindowFixture();
    Win32WindowFixture(const Win32WindowFixture&) = delete;
    Win32WindowFixture& operator=(const Win32WindowFixture&) = delete;

    win32::TForm1& Form() { return *form_; }
    HWND Handle() const { return form_->Handle(); }
    Win32TestClock& Clock() { return clock_; }
    void Pass(std::int64_t ms) { clock_.Pass(ms); }
    bool Active() const;

    HWND Control(const char* name) const { return form_->Component(name); }
    std::string Text(const char* name) const;
    bool FocusByTab(const char* name);
    bool TypeOver(const char* name, const char* text);
    bool ChooseFromList(const char* name, int index);

private:
    void ShowActive();

    HangGuard guard_;
    DecimalMarkScope mark_;
    double cosAlpha_;
    Win32TestClock clock_;
    std::unique_ptr<win32::TForm1> form_;
};

} // namespace test
