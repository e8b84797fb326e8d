#pragma once
// A button for the mouse alone, drawn by the window (an owner-drawn BUTTON):
// a raised face with its caption centred in the colour it is drawn with, no
// latching, never the keyboard focus and not in the tab order. A click is a
// press and a release over the button; a release elsewhere does nothing.
//   left button down on it          -> drawn pressed, the mouse captured
//   moved off with the button held  -> drawn raised; back on: pressed again
//   released over it                -> Click, drawn raised
//   released elsewhere              -> nothing, drawn raised
// Click is raised plainly; the window binds its handler inside the failure
// boundary.

#include "win32/controls/child_control.h"

#include <windows.h>

#include <functional>

namespace win32 {

class TSpeedButton {
public:
    TSpeedButton(HWND parent, int id, const ControlPlace& at, const wchar_t* caption);
    ~TSpeedButton();
    TSpeedButton(const TSpeedButton&) = delete;
    TSpeedButton& operator=(const TSpeedButton&) = delete;

    HWND Handle() const { return button_; }
    // The face, for the parent's WM_DRAWITEM, the caption in font and colour.
    void Draw(const DRAWITEMSTRUCT& item, HFONT font, COLORREF caption) const;

    std::function<void()> Click;

private:
    static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool Over(LPARAM lParam) const;

    HWND button_;
    bool tracking_ = false;
};

} // namespace win32
