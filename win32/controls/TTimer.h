#pragma once
// A delay of the window's event loop on the system's timers (SetTimer on the
// window): a rules::Delay, whose rule is that arming an armed delay leaves its
// countdown alone and that a refused timer throws calc::EOutOfResources,
// leaving the delay stopped. The window hands each WM_TIMER to its delays;
// the one that owns it runs its work.
//   armed, Interval() ms later: WM_TIMER of its id -> Expired(id) true
//   WM_TIMER of another id, or while stopped     -> Expired(id) false
//
// The system's timers can be replaced, for a test that runs the delays on a
// clock of its own or makes the system refuse a timer.

#include "rules/delay.h"
#include "rules/text_control.h"

#include <windows.h>

namespace win32 {

class TTimer : public rules::DelayControl, private rules::TimerSource {
public:
    TTimer(HWND window, int intervalMs);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return delay_.Enabled(); }
    void SetEnabled(bool enabled) override { delay_.SetEnabled(enabled); }
    int Interval() const { return delay_.Interval(); }
    bool Expired(UINT_PTR timerId) const { return timerId <= 0x7FFFFFFF && delay_.Owns(int(timerId)); }

    // Starts a repeating timer of intervalMs on the window with the id
    // given, as SetTimer does; false when none can be had.
    using SystemTimer = bool (*)(HWND window, UINT_PTR id, UINT intervalMs);
    using SystemTimerStop = void (*)(HWND window, UINT_PTR id);
    struct TimerFunctions {
        SystemTimer start;
        SystemTimerStop stop;
    };
    // Replaces the timers of every later arming and returns the ones in use;
    // {nullptr, nullptr} puts back the system's own.
    static TimerFunctions SetTimersForTesting(TimerFunctions timers);

private:
    int Start(int intervalMs) override;
    void Stop(int id) override;

    HWND window_;
    rules::Delay delay_;
};

} // namespace win32
