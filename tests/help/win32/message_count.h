#pragma once
// Test help: how many times a message is sent to a window, counted by a
// hook of the test's thread for as long as the count lives. It sees what
// the window is sent (SendMessage, SetWindowText and the like), not what is
// posted to it. Reading the count touches nothing.
//   MessageCount writes(fixture.Control("ComboBox4"), WM_SETTEXT);
//   ... the delay's work ...
//   writes.Count() -> 0: nothing was written into the box

#include <windows.h>

namespace test {

class MessageCount {
public:
    MessageCount(HWND window, UINT message);
    ~MessageCount();
    MessageCount(const MessageCount&) = delete;
    MessageCount& operator=(const MessageCount&) = delete;

    int Count() const { return count_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HWND window_;
    UINT message_;
    int count_ = 0;
    HHOOK hook_;
    MessageCount* outer_;
};

} // namespace test
