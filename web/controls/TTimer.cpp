#include "web/controls/TTimer.h"

#include <emscripten.h>

// The page's timers: an id from setInterval is a whole number above 0; the
// module hears of each expiry through its exported timerFired.
EM_JS(int, bw_start_interval, (int intervalMs), {
    const id = setInterval(function() { Module.timerFired(id); }, intervalMs);
    return id;
});

EM_JS(void, bw_stop_interval, (int id), { clearInterval(id); });

namespace web {

int IntervalTimers::Start(int intervalMs) { return bw_start_interval(intervalMs); }

void IntervalTimers::Stop(int id) { bw_stop_interval(id); }

TTimer::TTimer(int intervalMs) : delay_(timers_, intervalMs) {}

} // namespace web
