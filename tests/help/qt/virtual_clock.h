#pragma once
// Test help: the window's delays on a clock of the test's own, so that a
// test can let half a second pass in no time and the same run of gestures
// gives the same firings on every run, however busy the machine is.
//
// While installed, every arming of a ui::TTimer gets a real Qt timer that is
// never due (its id is what TTimer checks and kills), and the clock notes
// when the delay falls due on its own time line. Pass(ms) moves that time
// line on: each delay that falls due on the way, still armed by that same
// arming, gets its timer event through the real event loop, in the order of
// the time line; a handler that leaves its delay armed gets it again one
// interval later. So the delays keep their own rules (an armed delay is not
// restarted, the handler stops it first, a delay fires while a box is up
// when the box's own loop lets time pass), only the time is the clock's.
//
//   armed at 0 with 500, Pass(499)        -> nothing
//   then Pass(1)                          -> one timer event
//   armed at 0, armed again at 300, Pass(200) at 300 -> one event, at 500
//   armed at 0, stopped at 100, Pass(900) -> nothing
//
// Pass may be called again from inside a handler it delivered to (a box
// whose loop lets time pass); the outer call then goes on from wherever the
// inner one left the time line. The clock swaps the timer source through a
// TimerSourceScope, so a refusal inside its life gives it back its timers.
// A window suite has it from its WindowFixture.

#include "timer_source_scope.h"

#include "ui/controls/TTimer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>

#include <cstdint>
#include <vector>

namespace test {

class VirtualClock {
public:
    VirtualClock() : previous_(Current()) { Current() = this; }
    ~VirtualClock() { Current() = previous_; }
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    std::int64_t Now() const { return now_; }
    // Delay events delivered so far.
    std::int64_t Firings() const { return firings_; }

    // Moves the time line on by ms, delivering what falls due on the way,
    // and lets the event loop run once at the end.
    void Pass(std::int64_t ms) {
        const std::int64_t until = now_ + ms;
        for (;;) {
            Arming* next = nullptr;
            for (Arming& arming : armings_)
                if (arming.owner && arming.due <= until && (!next || arming.due < next->due))
                    next = &arming;
            if (!next)
                break;
            if (next->due > now_)
                now_ = next->due;
            QPointer<ui::TTimer> owner = next->owner;
            const int id = next->id;
            const std::uint64_t generation = next->generation;
            if (!owner->Enabled()) {
                next->owner = nullptr;
                continue;
            }
            // Due again one interval on, unless the handler stops the delay
            // (or arms it anew, which makes a new arming of it).
            next->due += next->interval;
            ++firings_;
            QCoreApplication::postEvent(owner, new QTimerEvent(id));
            QCoreApplication::sendPostedEvents(owner, QEvent::Timer);
            for (Arming& arming : armings_)
                if (arming.generation == generation && (!arming.owner || !arming.owner->Enabled()))
                    arming.owner = nullptr;
        }
        if (until > now_)
            now_ = until;
        QCoreApplication::processEvents();
    }

private:
    struct Arming {
        QPointer<ui::TTimer> owner;
        int id = 0;
        std::int64_t due = 0;
        int interval = 0;
        std::uint64_t generation = 0;
    };

    static VirtualClock*& Current() {
        static VirtualClock* current = nullptr;
        return current;
    }

    static int Arm(QObject* owner, int intervalMs) {
        VirtualClock* clock = Current();
        auto* timer = qobject_cast<ui::TTimer*>(owner);
        if (!clock || !timer)
            return owner->startTimer(intervalMs, Qt::PreciseTimer);
        // Ten hours: never due while a test runs; only its id is used.
        const int id = owner->startTimer(36'000'000);
        if (id == 0)
            return 0;
        std::erase_if(clock->armings_, [timer](const Arming& a) { return !a.owner || a.owner == timer; });
        clock->armings_.push_back({timer, id, clock->now_ + intervalMs, intervalMs, ++clock->generations_});
        return id;
    }

    VirtualClock* previous_;
    TimerSourceScope source_{&Arm};
    std::vector<Arming> armings_;
    std::int64_t now_ = 0;
    std::int64_t firings_ = 0;
    std::uint64_t generations_ = 0;
};

} // namespace test
