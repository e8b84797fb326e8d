#include "ui/controls/TTimer.h"

#include "ui/handler_dispatch.h"

#include <QTimerEvent>

namespace ui {

TTimer::TTimer(QObject* parent, int intervalMs) : QObject(parent), interval_(intervalMs) {}

TTimer::~TTimer() { SetEnabled(false); }

bool TTimer::Enabled() const { return timerId_ != 0; }

void TTimer::SetEnabled(bool enabled) {
    if (enabled && timerId_ == 0) {
        timerId_ = startTimer(interval_, Qt::PreciseTimer);
    } else if (!enabled && timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

int TTimer::Interval() const { return interval_; }

void TTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerId_)
        return QObject::timerEvent(event);
    RunHandler([this] { emit Timer(); });
}

} // namespace ui
