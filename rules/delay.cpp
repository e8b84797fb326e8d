#include "rules/delay.h"

#include "calc/failures.h"

namespace rules {

Delay::Delay(TimerSource& source, int intervalMs) : source_(source), interval_(intervalMs) {}

Delay::~Delay() {
    if (timerId_ != 0)
        source_.Stop(timerId_);
}

void Delay::SetEnabled(bool enabled) {
    if (enabled && timerId_ == 0) {
        const int id = source_.Start(interval_);
        if (id == 0)
            throw calc::EOutOfResources();
        timerId_ = id;
    } else if (!enabled && timerId_ != 0) {
        source_.Stop(timerId_);
        timerId_ = 0;
    }
}

} // namespace rules
