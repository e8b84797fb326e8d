#pragma once
// A child window of one of the standard classes, made in its place and font
// at once: a control moved or given another font afterwards is laid out
// and drawn anew, once for each change.
//   MakeChildControl(form, 105, L"STATIC", SS_LEFT, 0, {24, 56, 112, 16, font}, L"Ширина")
//     -> the caption at 24, 56, 112 x 16 in that font; nullptr when the
//        system refuses the window

#include <windows.h>

namespace win32 {

struct ControlPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    HFONT font = nullptr;
};

// The child is visible (WS_CHILD | WS_VISIBLE are added to style).
HWND MakeChildControl(HWND parent, int id, const wchar_t* className, DWORD style, DWORD exStyle,
                      const ControlPlace& at, const wchar_t* text);

} // namespace win32
