#include "win32/controls/TTimer.h"

namespace win32 {

namespace {

bool SystemStart(HWND window, UINT_PTR id, UINT intervalMs) { return SetTimer(window, id, intervalMs, nullptr) != 0; }

void SystemStop(HWND window, UINT_PTR id) { KillTimer(window, id); }

TTimer::TimerFunctions timers{&SystemStart, &SystemStop};

// Ids of the window's timers: never 0, never reused while the program runs.
int NextTimerId() {
    static int last = 0;
    return ++last;
}

} // namespace

TTimer::TTimer(HWND window, int intervalMs) : window_(window), delay_(*this, intervalMs) {}

TTimer::~TTimer() { delay_.SetEnabled(false); }

TTimer::TimerFunctions TTimer::SetTimersForTesting(TimerFunctions replacement) {
    const TimerFunctions previous = timers;
    timers = replacement.start ? replacement : TimerFunctions{&SystemStart, &SystemStop};
    return previous;
}

int TTimer::Start(int intervalMs) {
    const int id = NextTimerId();
    return timers.start(window_, UINT_PTR(id), UINT(intervalMs)) ? id : 0;
}

void TTimer::Stop(int id) { timers.stop(window_, UINT_PTR(id)); }

} // namespace win32
