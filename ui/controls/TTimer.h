#pragma once
// A delay of the event loop, armed and stopped through its Enabled flag.
//
// The rule it adds to a plain repeating system timer: arming an armed delay
// leaves the running countdown alone (QTimer::start would restart it).
//   stopped, SetEnabled(true)  -> armed, fires Interval() ms later
//   armed,   SetEnabled(true)  -> nothing: it still fires Interval() ms after
//                                 the first arming
//   armed,   SetEnabled(false) -> stopped, does not fire
//   stopped, SetEnabled(false) -> nothing
//   armed,   Interval() ms since the countdown started
//                              -> Timer
//   armed,   destroyed         -> cancelled, never fires
// The Timer handler is expected to stop the delay as its first step, which
// makes it one-shot; a delay its handler leaves armed fires again every
// Interval() ms, as the system timer underneath repeats.
//
// Arming asks the system for a timer. When none can be had, SetEnabled(true)
// throws calc::EOutOfResources "Not enough timers available" and the delay
// stays stopped, so that a later arming asks again.

#include <QObject>

namespace ui {

class TTimer : public QObject {
    Q_OBJECT

public:
    TTimer(QObject* parent, int intervalMs);
    ~TTimer() override;

    bool Enabled() const;
    // true arms, false stops (see above).
    void SetEnabled(bool enabled);
    int Interval() const;

    // Where armings get their system timer: starts a repeating timer of
    // intervalMs on owner and returns its id, or 0 when none can be had.
    using TimerSource = int (*)(QObject* owner, int intervalMs);
    // For tests that make the system refuse a timer. Replaces the source of
    // every later arming and returns the one in use; nullptr puts back the
    // system's own precise timers.
    static TimerSource SetTimerSourceForTesting(TimerSource source);

signals:
    // The delay expired.
    void Timer();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int interval_;
    int timerId_ = 0; // the system timer of an armed delay, 0 while stopped
};

} // namespace ui
