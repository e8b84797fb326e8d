#include "boxes.h"

#include "input.h"
#include "rules/utf16.h"

#include <string>

namespace test {

namespace {

BoxWatch* innermost = nullptr;
constexpr UINT_PTR kStepTimer = 0xB0C5;

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), length + 1)));
    return rules::Utf8(std::u16string(text.begin(), text.end()));
}

bool IsBox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return lstrcmpW(name, L"#32770") == 0;
}

struct Children {
    Win32BoxSeen* seen;
};

BOOL CALLBACK LookAtChild(HWND child, LPARAM into) {
    auto& seen = *reinterpret_cast<Win32BoxSeen*>(into);
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (lstrcmpiW(name, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON)
        seen.errorIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
    if (lstrcmpiW(name, L"Button") == 0)
        seen.buttons.push_back(TextOf(child));
    return TRUE;
}

} // namespace

Win32BoxSeen Look(HWND box, HWND main) {
    Win32BoxSeen seen;
    seen.mainEnabled = main ? IsWindowEnabled(main) != FALSE : true;
    seen.caption = TextOf(box);
    HWND text = GetDlgItem(box, 0xFFFF);
    if (!text)
        text = GetDlgItem(box, kGreetingTextId);
    seen.text = text ? TextOf(text) : std::string();
    EnumChildWindows(box, &LookAtChild, reinterpret_cast<LPARAM>(&seen));
    if (HWND ok = GetDlgItem(box, IDOK))
        seen.okCaption = TextOf(ok);
    seen.enabled = IsWindowEnabled(box) != FALSE;
    GetWindowRect(box, &seen.frame);
    GetClientRect(box, &seen.client);
    return seen;
}

void Answer(HWND box, Win32Answer how) {
    SetForegroundWindow(box);
    switch (how) {
    case Win32Answer::OkClick:
        Click(GetDlgItem(box, IDOK));
        break;
    case Win32Answer::Enter: Press(VK_RETURN); break;
    case Win32Answer::Escape: Press(VK_ESCAPE); break;
    case Win32Answer::CloseBox:
        // What the close box sends.
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

BoxWatch::BoxWatch(Step shown, Step step)
    : shown_(std::move(shown)), step_(std::move(step)),
      hook_(SetWindowsHookExW(WH_CBT, &BoxWatch::Hook, nullptr, GetCurrentThreadId())), outer_(innermost) {
    innermost = this;
}

BoxWatch::~BoxWatch() {
    innermost = outer_;
    UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK BoxWatch::Hook(int code, WPARAM wParam, LPARAM lParam) {
    // A box is activated as it is shown, once its controls exist.
    if (code == HCBT_ACTIVATE && innermost) {
        auto box = reinterpret_cast<HWND>(wParam);
        if (IsBox(box) && !GetPropW(box, L"test.seen")) {
            SetPropW(box, L"test.seen", reinterpret_cast<HANDLE>(1));
            if (innermost->shown_)
                innermost->shown_(box);
            SetTimer(box, kStepTimer, 0, &BoxWatch::StepNow);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A box may be activated before it shows (focusing its button in its
// initialisation activates it): the step waits until it is visible.
void CALLBACK BoxWatch::StepNow(HWND box, UINT, UINT_PTR id, DWORD) {
    if (!IsWindowVisible(box))
        return; // the timer comes again
    KillTimer(box, id);
    if (innermost && innermost->step_)
        innermost->step_(box);
}

BoxCloser::BoxCloser()
    : watch_([seen = seen_](HWND box) { seen->push_back(Look(box, nullptr)); },
             [](HWND box) { Answer(box, Win32Answer::Enter); }) {}

} // namespace test
