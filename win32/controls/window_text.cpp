#include "win32/controls/window_text.h"

#include "rules/utf16.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the wide API is UTF-16");

namespace win32 {

std::u16string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(std::size_t(copied > 0 ? copied : 0));
    return std::u16string(text.begin(), text.end());
}

std::string WindowTextUtf8(HWND window) { return rules::Utf8(WindowText(window)); }

void SetWindowTextUtf16(HWND window, std::u16string_view text) { SetWindowTextW(window, Wide(text).c_str()); }

void SetWindowTextUtf8(HWND window, std::string_view text) { SetWindowTextUtf16(window, rules::Utf16(text)); }

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::wstring WideFromUtf8(std::string_view text) { return Wide(rules::Utf16(text)); }

} // namespace win32
