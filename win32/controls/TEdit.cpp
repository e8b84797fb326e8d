#include "win32/controls/TEdit.h"

#include "win32/controls/window_text.h"

namespace win32 {

TEdit::TEdit(HWND parent, int id)
    : edit_(CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0,
                            0, parent, reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr), nullptr)) {
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
}

std::u16string TEdit::Text() const { return WindowText(edit_); }

void TEdit::SetText(const std::u16string& text) { SetWindowTextUtf16(edit_, text); }

} // namespace win32
