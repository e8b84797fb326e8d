#pragma once
// A window's text in the forms the rules and the calculation take: UTF-16 as
// the window holds it, UTF-8 for number texts and messages.
//   an edit box showing "5,0"      -> WindowText: u"5,0", WindowTextUtf8: "5,0"
//   SetWindowTextUtf8(box, "Вес")  -> the box shows "Вес"

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

std::u16string WindowText(HWND window);
std::string WindowTextUtf8(HWND window);
void SetWindowTextUtf16(HWND window, std::u16string_view text);
void SetWindowTextUtf8(HWND window, std::string_view text);

// Between the wide strings of the API and UTF-16 (wchar_t is 16 bits here).
std::wstring Wide(std::u16string_view text);
std::wstring WideFromUtf8(std::string_view text);

} // namespace win32
