#pragma once
// A delay of the event loop on Qt's timers: a rules::Delay (arming an armed
// delay leaves its countdown alone; a refused timer throws
// calc::EOutOfResources and leaves the delay stopped) whose timer events
// raise Timer.
//   armed, Interval() ms since the countdown started -> Timer
//   destroyed while armed                           -> cancelled, never fires

#include "rules/delay.h"
#include "rules/text_control.h"

#include <QObject>

namespace ui {

class TTimer : public QObject, public rules::DelayControl, private rules::TimerSource {
    Q_OBJECT

public:
    TTimer(QObject* parent, int intervalMs);
    ~TTimer() override;

    bool Enabled() const;
    // true arms, false stops.
    void SetEnabled(bool enabled) override;
    int Interval() const;

    // Where armings get their system timer: starts a repeating timer of
    // intervalMs on owner and returns its id, or 0 when none can be had.
    using SystemTimer = int (*)(QObject* owner, int intervalMs);
    // For tests that make the system refuse a timer or run the delays on a
    // clock of their own. Replaces the source of every later arming and
    // returns the one in use; nullptr puts back the system's own precise
    // timers.
    static SystemTimer SetTimerSourceForTesting(SystemTimer source);

signals:
    // The delay expired.
    void Timer();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int Start(int intervalMs) override;
    void Stop(int id) override;

    rules::Delay delay_;
};

} // namespace ui
