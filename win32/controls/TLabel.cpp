#include "win32/controls/TLabel.h"

#include "win32/controls/window_text.h"

namespace win32 {

TLabel::TLabel(HWND parent, int id, bool wordWrap, const ControlPlace& at, const wchar_t* caption)
    : label_(MakeChildControl(parent, id, L"STATIC", SS_NOPREFIX | (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP), 0, at,
                              caption)),
      wordWrap_(wordWrap) {}

void TLabel::SizeToCaption(HFONT font) {
    const std::wstring caption = Wide(WindowText(label_));
    RECT bounds{};
    GetWindowRect(label_, &bounds);
    MapWindowPoints(nullptr, GetParent(label_), reinterpret_cast<POINT*>(&bounds), 2);
    RECT measured{0, 0, wordWrap_ ? bounds.right - bounds.left : 0, 0};
    HDC dc = GetDC(label_);
    const HGDIOBJ previous = SelectObject(dc, font);
    DrawTextW(dc, caption.c_str(), int(caption.size()), &measured,
              DT_CALCRECT | DT_NOPREFIX | DT_LEFT | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, previous);
    ReleaseDC(label_, dc);
    MoveWindow(label_, bounds.left, bounds.top, wordWrap_ ? bounds.right - bounds.left : measured.right,
               measured.bottom, TRUE);
}

} // namespace win32
