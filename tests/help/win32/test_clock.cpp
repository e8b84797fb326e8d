#include "test_clock.h"

#include <algorithm>

namespace test {

namespace {

Win32TestClock* current = nullptr;

} // namespace

Win32TestClock::Win32TestClock() : previous_(win32::TTimer::SetTimersForTesting({&Start, &Stop})) { current = this; }

Win32TestClock::~Win32TestClock() {
    win32::TTimer::SetTimersForTesting(previous_);
    current = nullptr;
}

bool Win32TestClock::Start(HWND window, UINT_PTR id, UINT intervalMs) {
    if (!current || current->refuse_)
        return false;
    std::erase_if(current->armings_, [&](const Arming& a) { return a.window == window && a.id == id; });
    current->armings_.push_back({window, id, current->now_ + intervalMs, intervalMs});
    return true;
}

void Win32TestClock::Stop(HWND window, UINT_PTR id) {
    if (current)
        std::erase_if(current->armings_, [&](const Arming& a) { return a.window == window && a.id == id; });
}

void Win32TestClock::Pass(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    for (;;) {
        const auto next = std::min_element(armings_.begin(), armings_.end(),
                                           [](const Arming& a, const Arming& b) { return a.due < b.due; });
        if (next == armings_.end() || next->due > until)
            break;
        now_ = std::max(now_, next->due);
        const Arming due = *next;
        // Due again one interval on, unless the handler stops the delay.
        next->due += next->interval;
        ++firings_;
        SendMessageW(due.window, WM_TIMER, due.id, 0);
    }
    now_ = std::max(now_, until);
}

} // namespace test
