#pragma once
// A delay of the window (rules::Delay) on the page's repeating timers
// (setInterval): its timer event comes through Fired(id), from the page's
// event loop, like every other event. The handlers reach it as a
// rules::DelayControl.
//   SetEnabled(true), stopped  -> a timer of Interval() ms started
//   SetEnabled(true), armed    -> nothing (the countdown goes on)
//   Fired(id of its timer)     -> true: its work is due
//   Fired(any other id)        -> false

#include "rules/delay.h"
#include "rules/text_control.h"

namespace web {

class IntervalTimers : public rules::TimerSource {
public:
    int Start(int intervalMs) override;
    void Stop(int id) override;
};

class TTimer final : public rules::DelayControl {
public:
    explicit TTimer(int intervalMs);

    bool Enabled() const { return delay_.Enabled(); }
    void SetEnabled(bool enabled) override { delay_.SetEnabled(enabled); }
    bool Fired(int id) const { return delay_.Owns(id); }

private:
    IntervalTimers timers_;
    rules::Delay delay_;
};

} // namespace web
