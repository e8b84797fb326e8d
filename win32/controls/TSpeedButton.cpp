#include "win32/controls/TSpeedButton.h"

#include "win32/controls/window_text.h"

#include <commctrl.h>
#include <windowsx.h>

namespace win32 {

namespace {

constexpr UINT_PTR kButtonSubclass = 1;

} // namespace

TSpeedButton::TSpeedButton(HWND parent, int id, const ControlPlace& at, const wchar_t* caption)
    : button_(MakeChildControl(parent, id, L"BUTTON", BS_OWNERDRAW, 0, at, caption)) {
    SetWindowSubclass(button_, &TSpeedButton::ButtonProc, kButtonSubclass, reinterpret_cast<DWORD_PTR>(this));
}

TSpeedButton::~TSpeedButton() { RemoveWindowSubclass(button_, &TSpeedButton::ButtonProc, kButtonSubclass); }

LRESULT CALLBACK TSpeedButton::ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self) {
    auto* speed = reinterpret_cast<TSpeedButton*>(self);
    if (speed->button_ != button)
        return DefSubclassProc(button, message, wParam, lParam);
    return speed->OnMessage(message, wParam, lParam);
}

bool TSpeedButton::Over(LPARAM lParam) const {
    RECT client{};
    GetClientRect(button_, &client);
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, at) != FALSE;
}

// The native button takes the focus on a press and clicks on Space; this one
// does neither, so the mouse is followed here.
LRESULT TSpeedButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        tracking_ = true;
        SetCapture(button_);
        SendMessageW(button_, BM_SETSTATE, TRUE, 0);
        return 0;
    case WM_MOUSEMOVE:
        if (tracking_)
            SendMessageW(button_, BM_SETSTATE, Over(lParam) ? TRUE : FALSE, 0);
        return 0;
    case WM_LBUTTONUP: {
        if (!tracking_)
            return 0;
        const bool over = Over(lParam);
        tracking_ = false;
        ReleaseCapture();
        SendMessageW(button_, BM_SETSTATE, FALSE, 0);
        if (over && Click)
            Click();
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (tracking_) {
            tracking_ = false;
            SendMessageW(button_, BM_SETSTATE, FALSE, 0);
        }
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC; // never the focus, never a default button
    default: break;
    }
    return DefSubclassProc(button_, message, wParam, lParam);
}

void TSpeedButton::Draw(const DRAWITEMSTRUCT& item, HFONT font, COLORREF caption) const {
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    if (pressed)
        OffsetRect(&face, 1, 1);
    const HGDIOBJ previous = SelectObject(item.hDC, font);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, caption);
    const std::wstring text = Wide(WindowText(button_));
    DrawTextW(item.hDC, text.c_str(), int(text.size()), &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, previous);
}

} // namespace win32
