#pragma once
// Test help for code that shows a modal box and returns only when it has been
// closed: the test arranges beforehand what to do with the box once it is up.
// The watch polls the event loop that runs meanwhile (the box's own) until
// the application's active modal widget is one the test is waiting for, then
// hands it to the test's step once. The step looks at the box and closes it
// as a user would.
//
// A watch that never sees its box closes whatever modal widget is up after a
// few seconds, so that a fault shows as a failed check and not as a hung
// suite; TimedOut() tells afterwards.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace test {

class ModalWatch {
public:
    using Accept = std::function<bool(QWidget*)>;
    using Step = std::function<void(QWidget*)>;

    ModalWatch(Accept accept, Step step) : state_(std::make_shared<State>()) {
        state_->accept = std::move(accept);
        state_->step = std::move(step);
        auto* poll = new QTimer(qApp);
        poll->setInterval(10);
        state_->poll = poll;
        std::weak_ptr<State> weak = state_;
        QObject::connect(poll, &QTimer::timeout, poll, [weak, poll] {
            const auto state = weak.lock();
            if (!state) {
                poll->deleteLater();
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && state->accept(modal)) {
                poll->stop();
                poll->deleteLater();
                state->seen = true;
                state->step(modal);
            } else if (++state->polls > 500) {
                poll->stop();
                poll->deleteLater();
                state->timedOut = true;
                if (modal)
                    modal->close();
            }
        });
        poll->start();
    }

    ~ModalWatch() {
        if (state_->poll)
            state_->poll->deleteLater();
    }

    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool Seen() const { return state_->seen; }
    bool TimedOut() const { return state_->timedOut; }

private:
    struct State {
        Accept accept;
        Step step;
        QPointer<QTimer> poll;
        int polls = 0;
        bool seen = false;
        bool timedOut = false;
    };

    std::shared_ptr<State> state_;
};

inline ModalWatch::Accept AnyOf() {
    return [](QWidget*) { return true; };
}

} // namespace test
