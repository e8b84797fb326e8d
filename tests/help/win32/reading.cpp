#include "reading.h"

#include "caret_notation.h"
#include "rules/utf16.h"

#include <commctrl.h>

namespace rules {

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '{' << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height << '}';
}

} // namespace rules

namespace test {

namespace {

std::string Utf8(const std::wstring& text) { return rules::Utf8(std::u16string(text.begin(), text.end())); }

struct Owned {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK FindTooltip(HWND window, LPARAM into) {
    auto& owned = *reinterpret_cast<Owned*>(into);
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0 && GetWindow(window, GW_OWNER) == owned.owner) {
        owned.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

std::string TextOf(HWND window) {
    const int length = int(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(
        SendMessageW(window, WM_GETTEXT, WPARAM(length + 1), reinterpret_cast<LPARAM>(text.data()))));
    return Utf8(text);
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Utf8(name);
}

rules::Rect BoundsInParent(HWND control) {
    RECT at{};
    GetWindowRect(control, &at);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&at), 2);
    return {int(at.left), int(at.top), int(at.right - at.left), int(at.bottom - at.top)};
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (handle)
        GetObjectW(handle, sizeof font, &font);
    return font;
}

std::string Marked(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int length = GetWindowTextLengthW(edit);
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(edit, text.data(), length + 1)));
    const std::u16string utf16(text.begin(), text.end());
    return rules::Utf8(Mark(utf16, int(start), int(end - start), int(end)));
}

bool Focused(HWND control) {
    HWND focus = GetFocus();
    return focus && (focus == control || IsChild(control, focus));
}

HWND TooltipOf(HWND window) {
    Owned owned{window};
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), &FindTooltip, reinterpret_cast<LPARAM>(&owned));
    return owned.found;
}

std::vector<Tool> ToolsOf(HWND tooltip) {
    std::vector<Tool> tools;
    const int count = int(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
        if (SendMessageW(tooltip, TTM_ENUMTOOLSW, WPARAM(i), reinterpret_cast<LPARAM>(&tool)))
            tools.push_back({(tool.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.uId) : nullptr, Utf8(text)});
    }
    return tools;
}

std::string ShownTip(HWND tooltip) {
    if (!IsWindowVisible(tooltip))
        return "";
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    if (!SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        return "";
    return Utf8(text);
}

int ClosedComboHeight(HFONT font) {
    HWND box = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_POPUP | CBS_DROPDOWN, 0, 0, 80, 200, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    RECT at{};
    GetWindowRect(box, &at);
    DestroyWindow(box);
    return int(at.bottom - at.top);
}

SIZE CaptionSize(HWND label) {
    const bool wraps = (GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT;
    std::wstring caption(std::size_t(GetWindowTextLengthW(label)) + 1, L'\0');
    caption.resize(std::size_t(GetWindowTextW(label, caption.data(), int(caption.size()))));
    RECT bounds{};
    GetClientRect(label, &bounds);
    RECT measured{0, 0, wraps ? bounds.right : 0, 0};
    HDC dc = GetDC(label);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    DrawTextW(dc, caption.c_str(), int(caption.size()), &measured,
              DT_CALCRECT | DT_NOPREFIX | DT_LEFT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    return {measured.right, measured.bottom};
}

} // namespace test
