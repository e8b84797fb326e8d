#pragma once
// A delay of the event loop, armed and stopped through its Enabled flag, on
// the repeating timers of whatever toolkit runs the loop (TimerSource).
//
// The rule it adds to a plain repeating timer: arming an armed delay leaves
// the running countdown alone (a restart would push the work back).
//   stopped, SetEnabled(true)  -> armed, a timer of Interval() ms started
//   armed,   SetEnabled(true)  -> nothing: it still fires Interval() ms after
//                                 the first arming
//   armed,   SetEnabled(false) -> stopped, its timer stopped
//   stopped, SetEnabled(false) -> nothing
//   armed,   destroyed         -> its timer stopped, never fires
//   Owns(id)                   -> whether a timer event of that id is this
//                                 delay's (only while it is armed)
// The delay's work is expected to stop it as its first step, which makes it
// one-shot; a delay its work leaves armed fires again every Interval() ms, as
// the timer underneath repeats.
//
// Arming asks the toolkit for a timer. When none can be had, SetEnabled(true)
// throws calc::EOutOfResources "Not enough timers available" and the delay
// stays stopped, so that a later arming asks again.

namespace rules {

class TimerSource {
public:
    // Starts a repeating timer; its id (never 0), or 0 when none can be had.
    virtual int Start(int intervalMs) = 0;
    virtual void Stop(int id) = 0;

protected:
    ~TimerSource() = default;
};

class Delay {
public:
    Delay(TimerSource& source, int intervalMs);
    ~Delay();
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;

    bool Enabled() const { return timerId_ != 0; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    bool Owns(int timerId) const { return timerId != 0 && timerId == timerId_; }

private:
    TimerSource& source_;
    int interval_;
    int timerId_ = 0; // the timer of an armed delay, 0 while stopped
};

} // namespace rules
