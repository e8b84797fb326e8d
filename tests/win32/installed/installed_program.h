#pragma once
// Test help: the installed program as another program of the same desktop
// sees it: started with CreateProcess, read through window messages from
// this process only, and driven with real input (SendInput) into whatever
// window is in the foreground.
//
//   InstalledProgram program(exe)  -> the program started; Up() once its window
//                                     (class "TForm1", titled "Вес обрешетки",
//                                     of that process) is visible, in the
//                                     foreground and focused on a control;
//                                     Failure() says what was not seen
//   program.Control("ComboBox4")   -> the component's child window, by the
//                                     control id the window gives its row
//   program.Box()                  -> the visible box (a "#32770" window) that
//                                     the program's window owns, or null
//   program.OpenList(combo)        -> the combo box's arrow clicked; its list
//                                     once visible, or null
//   program.CloseWithAltF4()       -> Alt+F4 pressed in its window; its exit code
//                                     once it has ended, -1 if it did not end
//   the program going out of scope -> a program still running is ended
//
//   TextOf(window)                 -> its text, asked with WM_GETTEXT
//   ItemsOf(combo)                 -> its list, asked with CB_GETCOUNT / CB_GETLBTEXT
//   PlaceIn(parent, control)       -> the control's rectangle in the parent's
//                                     client area
//   ClassOf(window)                -> its class name
// Every wait is test::PumpUntil's: on what is seen, with a guard against a
// hang only.

#include "rules/geometry.h"

#include <windows.h>

#include <string>
#include <vector>

namespace test {

class InstalledProgram {
public:
    explicit InstalledProgram(const std::wstring& exe);
    ~InstalledProgram();
    InstalledProgram(const InstalledProgram&) = delete;
    InstalledProgram& operator=(const InstalledProgram&) = delete;

    bool Up() const { return window_ != nullptr; }
    const std::string& Failure() const { return failure_; }
    HWND Window() const { return window_; }
    DWORD ProcessId() const { return process_.dwProcessId; }
    bool Foreground() const;

    HWND Control(const char* name) const;
    HWND Box() const;
    HWND OpenList(HWND combo) const;
    int CloseWithAltF4();

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    std::string failure_;
};

std::string TextOf(HWND window);
std::vector<std::string> ItemsOf(HWND combo);
rules::Rect PlaceIn(HWND parent, HWND control);
std::string ClassOf(HWND window);

} // namespace test
