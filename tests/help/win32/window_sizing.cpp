#include "window_sizing.h"

#include "input.h"

namespace test {

void SizeClient(HWND form, SIZE client) {
    RECT outer{0, 0, client.cx, client.cy};
    const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
    AdjustWindowRectEx(&outer, DWORD(style & ~(WS_HSCROLL | WS_VSCROLL)), FALSE,
                       DWORD(GetWindowLongPtrW(form, GWL_EXSTYLE)));
    SetWindowPos(form, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
}

bool ScrollBarShown(HWND form, LONG object) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    return GetScrollBarInfo(form, object, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

} // namespace test
