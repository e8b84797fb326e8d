#include "ui/controls/TTimer.h"

#include "calc/failures.h"

#include <QTimerEvent>

namespace ui {

namespace {

int SystemTimer(QObject* owner, int intervalMs) {
    return owner->startTimer(intervalMs, Qt::PreciseTimer);
}

TTimer::TimerSource timerSource = &SystemTimer;

} // namespace

TTimer::TTimer(QObject* parent, int intervalMs) : QObject(parent), interval_(intervalMs) {}

TTimer::~TTimer() { SetEnabled(false); }

bool TTimer::Enabled() const { return timerId_ != 0; }

void TTimer::SetEnabled(bool enabled) {
    if (enabled && timerId_ == 0) {
        const int id = timerSource(this, interval_);
        if (id == 0)
            throw calc::EOutOfResources();
        timerId_ = id;
    } else if (!enabled && timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

int TTimer::Interval() const { return interval_; }

TTimer::TimerSource TTimer::SetTimerSourceForTesting(TimerSource source) {
    const TimerSource previous = timerSource;
    timerSource = source ? source : &SystemTimer;
    return previous;
}

void TTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerId_)
        return QObject::timerEvent(event);
    emit Timer();
}

} // namespace ui
