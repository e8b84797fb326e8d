#include "ui/controls/TTimer.h"

#include <QTimerEvent>

namespace ui {

namespace {

int PreciseTimer(QObject* owner, int intervalMs) { return owner->startTimer(intervalMs, Qt::PreciseTimer); }

TTimer::SystemTimer systemTimer = &PreciseTimer;

} // namespace

TTimer::TTimer(QObject* parent, int intervalMs) : QObject(parent), delay_(*this, intervalMs) {}

TTimer::~TTimer() { delay_.SetEnabled(false); }

bool TTimer::Enabled() const { return delay_.Enabled(); }

void TTimer::SetEnabled(bool enabled) { delay_.SetEnabled(enabled); }

int TTimer::Interval() const { return delay_.Interval(); }

TTimer::SystemTimer TTimer::SetTimerSourceForTesting(SystemTimer source) {
    const SystemTimer previous = systemTimer;
    systemTimer = source ? source : &PreciseTimer;
    return previous;
}

int TTimer::Start(int intervalMs) { return systemTimer(this, intervalMs); }

void TTimer::Stop(int id) { killTimer(id); }

void TTimer::timerEvent(QTimerEvent* event) {
    if (!delay_.Owns(event->timerId()))
        return QObject::timerEvent(event);
    emit Timer();
}

} // namespace ui
