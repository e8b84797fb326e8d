#pragma once
// The window's hints: one tooltip control for the controls with a hint, on
// the timing of rules/hint_timing.h (shown after the pointer has rested
// 500 ms, gone after 2500 ms, the next at once while one is up).
//   Add(combo box, "выбрать") -> the hint over the box and over its field

#include <windows.h>

#include <functional>
#include <string>

namespace win32 {

class Hints {
public:
    explicit Hints(HWND window);
    ~Hints();
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;

    HWND Handle() const { return tooltip_; }
    void Add(HWND control, const std::string& hint);

private:
    HWND window_;
    HWND tooltip_;
};

} // namespace win32
