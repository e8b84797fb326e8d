#include "win32/controls/TEdit.h"

#include "rules/utf16.h"
#include "win32/controls/window_text.h"

namespace win32 {

TEdit::TEdit(HWND parent, int id, const ControlPlace& at)
    : edit_(MakeChildControl(parent, id, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, at, L"")) {
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
}

std::u16string TEdit::Text() const { return WindowText(edit_); }

void TEdit::SetText(const std::u16string& text) { SetWindowTextUtf16(edit_, text); }

std::string TEdit::Utf8Text() const { return rules::Utf8(Text()); }

void TEdit::SetUtf8Text(const std::string& text) { SetText(rules::Utf16(text)); }

} // namespace win32
