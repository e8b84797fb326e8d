#pragma once
// A one-shot delay of the event loop. Arming an armed delay does not restart
// its countdown; the handler of its Timer event is expected to stop it first.
// (Stub: the system-timer handling is being written.)

#include <QObject>

namespace ui {

class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(QObject* parent = nullptr, int intervalMs = 500);
    ~TTimer() override;

    bool Enabled() const;
    // true arms (throws calc::EOutOfResources when no system timer can be
    // had), false stops.
    void SetEnabled(bool enabled);
    int Interval() const;

signals:
    // The delay expired (raised through RunHandler).
    void Timer();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int interval_;
    int timerId_ = 0;
};

} // namespace ui
