#include "win32/boxes/clipboard_text.h"

#include "win32/controls/window_text.h"

#include <cstring>

namespace win32 {

bool PutTextOnClipboard(HWND owner, const std::string& utf8) {
    std::wstring text;
    for (const wchar_t c : WideFromUtf8(utf8)) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!put)
            GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}

} // namespace win32
