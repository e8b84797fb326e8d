#include "message_count.h"

namespace test {

namespace {

MessageCount* innermost = nullptr;

} // namespace

MessageCount::MessageCount(HWND window, UINT message)
    : window_(window), message_(message),
      hook_(SetWindowsHookExW(WH_CALLWNDPROC, &MessageCount::Hook, nullptr, GetCurrentThreadId())),
      outer_(innermost) {
    innermost = this;
}

MessageCount::~MessageCount() {
    innermost = outer_;
    UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK MessageCount::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        for (MessageCount* count = innermost; count; count = count->outer_)
            if (sent.hwnd == count->window_ && sent.message == count->message_)
                ++count->count_;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace test
