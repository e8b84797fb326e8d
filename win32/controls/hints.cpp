#include "win32/controls/hints.h"

#include "rules/hint_timing.h"
#include "win32/controls/window_text.h"

#include <commctrl.h>

namespace win32 {

namespace {

BOOL CALLBACK AddChild(HWND child, LPARAM add) {
    (*reinterpret_cast<std::function<void(HWND)>*>(add))(child);
    return TRUE;
}

} // namespace

Hints::Hints(HWND window)
    : window_(window),
      tooltip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                               GetModuleHandleW(nullptr), nullptr)) {
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, rules::kHintPauseMs);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, rules::kHintHidePauseMs);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_RESHOW, rules::kHintReshowMs);
}

Hints::~Hints() { DestroyWindow(tooltip_); }

// The pointer over a combo box rests on its field or its button, child
// windows of their own: each gets the hint too.
void Hints::Add(HWND control, const std::string& hint) {
    if (hint.empty())
        return;
    std::wstring text = WideFromUtf8(hint);
    std::function<void(HWND)> add = [&](HWND part) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(part);
        tool.lpszText = text.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    };
    add(control);
    EnumChildWindows(control, &AddChild, reinterpret_cast<LPARAM>(&add));
}

} // namespace win32
