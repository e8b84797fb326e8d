#pragma once
// Test help: the boxes the window shows (a failure box, the greeting) caught
// as they come up, the one way the suites catch them: by the box's own Show
// event, so that a test's step runs inside the box's event loop, while the box
// is up, with nothing polled. What a step reads and how it answers are
// boxes.h's (Look, Answer).
//
//   BoxWatch(shown, step)  -> for each box as it shows: shown(box) at once,
//                             before any event of its loop, then step(box)
//                             from that loop
//   BoxWatch(shown, step, changed)
//                          -> also changed(box) from the loop whenever a box
//                             that is up is enabled or disabled, or another
//                             box goes
//   ModalWatch(accept, s)  -> s(box) once, from the box's loop, for the first
//                             box that `accept` takes: when it shows, or at a
//                             later change of it (enabled again once a box on
//                             it has gone); Seen() then. A box that shows and
//                             is never taken is closed after 20 s (a guard
//                             against a hang only), TimedOut()
//   BoxCloser              -> answers every failure box with OK at once and
//                             keeps their texts, in order

#include "boxes.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace test {

class BoxWatch : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    BoxWatch(Step shown, Step step, Step changed = {})
        : shown_(std::move(shown)), step_(std::move(step)), changed_(std::move(changed)) {
        qApp->installEventFilter(this);
    }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsBox(watched))
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            if (shown_)
                shown_(box);
            Later(box, step_);
        } else if (changed_ && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Hide)) {
            // A box going changes what the others show: tell each box that
            // is still up.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (IsBox(widget) && widget->isVisible() && widget != box)
                    Later(widget, changed_);
            if (event->type() == QEvent::EnabledChange)
                Later(box, changed_);
        }
        return false;
    }

private:
    void Later(QWidget* box, const Step& step) {
        if (!step)
            return;
        QPointer<QWidget> up(box);
        QMetaObject::invokeMethod(
            this,
            [up, step] {
                if (up && up->isVisible())
                    step(up);
            },
            Qt::QueuedConnection);
    }

    Step shown_;
    Step step_;
    Step changed_;
};

class ModalWatch {
public:
    using Accept = std::function<bool(QWidget*)>;
    using Step = std::function<void(QWidget*)>;

    ModalWatch(Accept accept, Step step)
        : state_(std::make_shared<State>(State{std::move(accept), std::move(step)})),
          watch_(nullptr, [state = state_](QWidget* box) { Take(state, box); },
                 [state = state_](QWidget* box) { Take(state, box); }) {}

    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool Seen() const { return state_->seen; }
    bool TimedOut() const { return state_->timedOut; }

private:
    static constexpr int kGuardMs = 20000;

    struct State {
        Accept accept;
        Step step;
        bool seen = false;
        bool timedOut = false;
        bool guarded = false;
    };

    static void Take(const std::shared_ptr<State>& state, QWidget* box) {
        if (state->seen || state->timedOut)
            return;
        if (state->accept(box)) {
            state->seen = true;
            state->step(box);
            return;
        }
        if (state->guarded)
            return;
        state->guarded = true;
        std::weak_ptr<State> weak = state;
        QPointer<QWidget> up(box);
        QTimer::singleShot(kGuardMs, qApp, [weak, up] {
            const auto held = weak.lock();
            if (!held || held->seen)
                return;
            held->timedOut = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            else if (up)
                up->close();
        });
    }

    std::shared_ptr<State> state_;
    BoxWatch watch_;
};

// Any box at all, for a watch that closes whatever comes up.
inline ModalWatch::Accept AnyOf() {
    return [](QWidget*) { return true; };
}

class BoxCloser {
public:
    QStringList Texts() const { return seen_->texts; }
    int Closed() const { return seen_->closed; }

private:
    // Kept apart from the object, which tests hold const.
    struct Seen {
        QStringList texts;
        int closed = 0;
    };
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
    BoxWatch watch_{[seen = seen_](QWidget* box) {
                        if (IsFailureBox(box))
                            seen->texts << BoxText(box);
                    },
                    [seen = seen_](QWidget* box) {
                        if (!IsFailureBox(box))
                            return;
                        const bool ok = OkOf(box) != nullptr;
                        ClickOk(box);
                        seen->closed += ok ? 1 : 0;
                    }};
};

} // namespace test
