#include "win32/boxes/box_copy_keys.h"

#include "rules/box_copy.h"
#include "win32/boxes/clipboard_text.h"
#include "win32/controls/key_press.h"
#include "win32/controls/window_text.h"

#include <string>
#include <vector>

namespace win32 {

namespace {

// The innermost box's text control, and its text whole where the control
// holds it cut; boxes stack, each with its filter.
struct CopiedBox {
    int textId;
    std::string wholeText;
};
thread_local std::vector<CopiedBox> boxes;

struct BoxButtons {
    std::vector<std::string> captions;
};

BOOL CALLBACK AddButton(HWND child, LPARAM buttons) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    const LONG_PTR kind = style & BS_TYPEMASK;
    if (lstrcmpiW(className, L"Button") == 0 && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON))
        reinterpret_cast<BoxButtons*>(buttons)->captions.push_back(WindowTextUtf8(child));
    return TRUE;
}

void CopyBox(HWND box, const CopiedBox& copied) {
    BoxButtons buttons;
    EnumChildWindows(box, &AddButton, reinterpret_cast<LPARAM>(&buttons));
    const std::string text =
        copied.wholeText.empty() ? WindowTextUtf8(GetDlgItem(box, copied.textId)) : copied.wholeText;
    PutTextOnClipboard(box, rules::BoxCopyText(WindowTextUtf8(box), text, buttons.captions));
}

LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && !boxes.empty() && message->message == WM_KEYDOWN &&
        rules::IsCopyKey(KeyPressOf(message->wParam, message->lParam, ModifiersHeldNow()))) {
        HWND box = GetAncestor(message->hwnd, GA_ROOT);
        if (box && GetDlgItem(box, boxes.back().textId)) {
            CopyBox(box, boxes.back());
            return TRUE;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

BoxCopyKeys::BoxCopyKeys(int textId, std::string wholeText)
    : hook_(SetWindowsHookExW(WH_MSGFILTER, &Filter, nullptr, GetCurrentThreadId())) {
    boxes.push_back({textId, std::move(wholeText)});
}

BoxCopyKeys::~BoxCopyKeys() {
    boxes.pop_back();
    if (hook_)
        UnhookWindowsHookEx(hook_);
}

} // namespace win32
