#pragma once
// Test help: where the window's delays get their timers, for one scope, and
// what was there before put back at its end, also when the test fails. The
// one way a test swaps the timer source: the test clock (virtual_clock.h)
// holds one, and a refusal made inside the clock's life gives the clock its
// timers back when it ends.
//
//   { TimerSourceScope refused(RefuseEveryTimer); ... }
//       -> every arming inside fails (EOutOfResources); afterwards the
//          source of before, the test clock's or the system's
//   { TimerSourceScope counting(&MySource); ... }
//       -> every arming inside asks MySource

#include "ui/controls/TTimer.h"

class QObject;

namespace test {

class TimerSourceScope {
public:
    explicit TimerSourceScope(ui::TTimer::SystemTimer source)
        : previous_(ui::TTimer::SetTimerSourceForTesting(source)) {}
    ~TimerSourceScope() { ui::TTimer::SetTimerSourceForTesting(previous_); }
    TimerSourceScope(const TimerSourceScope&) = delete;
    TimerSourceScope& operator=(const TimerSourceScope&) = delete;

private:
    ui::TTimer::SystemTimer previous_;
};

// A system that has no timer to give.
inline int RefuseEveryTimer(QObject*, int) { return 0; }

} // namespace test
