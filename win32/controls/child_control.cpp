#include "win32/controls/child_control.h"

namespace win32 {

HWND MakeChildControl(HWND parent, int id, const wchar_t* className, DWORD style, DWORD exStyle,
                      const ControlPlace& at, const wchar_t* text) {
    HWND control = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.width,
                                   at.height, parent, reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr),
                                   nullptr);
    if (control)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(at.font), FALSE);
    return control;
}

} // namespace win32
