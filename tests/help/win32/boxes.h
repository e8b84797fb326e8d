#pragma once
// Test help for the boxes the Win32 window shows over itself, the failure box
// (the system's message box) and the greeting (a dialog of the program's
// own): the one place where the Win32 suites find, read and answer them.
//
//   BoxWatch(shown, step) -> for each box of this thread as it comes up:
//                            shown(box) at once, as it is activated (its
//                            controls made and filled), then step(box) from
//                            the box's own loop, once the box is visible
//   Look(box, main)       -> what is seen of a box: caption, text, whether it
//                            shows the error icon, its buttons, whether it
//                            and the main window take input, its rectangle
//   Answer(box, how)      -> OK clicked, Enter, Escape, or its close box,
//                            as real input (SendInput) into the box
//   BoxCloser             -> a BoxWatch that answers every box with Enter and
//                            keeps what it saw, in order

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct Win32BoxSeen {
    std::string caption;
    std::string text;
    bool errorIcon = false;
    std::vector<std::string> buttons;
    std::string okCaption; // the caption of its IDOK button: the system's own
                           // in its message box ("OK", "ОК" under Russian)
    bool enabled = false;
    bool mainEnabled = true;
    RECT frame{};
    RECT client{};
};

// The greeting's text control; the system's message box shows its text in 0xFFFF.
inline constexpr int kGreetingTextId = 100;

Win32BoxSeen Look(HWND box, HWND main);


enum class Win32Answer { OkClick, Enter, Escape, CloseBox };

void Answer(HWND box, Win32Answer how);

class BoxWatch {
public:
    using Step = std::function<void(HWND box)>;
    BoxWatch(Step shown, Step step);
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK StepNow(HWND box, UINT, UINT_PTR id, DWORD);

    Step shown_;
    Step step_;
    HHOOK hook_;
    BoxWatch* outer_;
};

class BoxCloser {
public:
    BoxCloser();
    const std::vector<Win32BoxSeen>& Seen() const { return *seen_; }

private:
    std::shared_ptr<std::vector<Win32BoxSeen>> seen_ = std::make_shared<std::vector<Win32BoxSeen>>();
    BoxWatch watch_;
};

} // namespace test
