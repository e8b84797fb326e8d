#pragma once
// Test help for the boxes the window shows over itself, the failure box (a
// QMessageBox) and the greeting (ui::GreetingDialog): the one place where the
// suites find, read, answer and close them.
//
// Finding:
//   IsBox(w)              -> a failure box or the greeting
//   IsFailureBox(w)       -> a failure box;  IsGreeting(w) -> the greeting
//   ModalWatch(accept, s) -> s(box) once, from the box's own event loop, for
//                            the first active modal widget that `accept`
//                            takes (a state the box reaches, e.g. enabled
//                            again); a box that never comes: whatever modal
//                            widget is up is closed after 5 s, TimedOut()
//   BoxWatch(shown, step) -> for each box as it shows: shown(box) at once,
//                            before any event of its loop, then step(box)
//                            from that loop
//   BoxCloser             -> a BoxWatch that answers every failure box with
//                            OK and keeps their texts, in order
// Reading:
//   BoxText(w)            -> the failure box's text or the greeting's text, whole
//                            (a failure box's as a screen reader has it; a
//                            long one is drawn cut)
//   OkOf(w)               -> its OK button (null for anything else)
//   Look(w, main)         -> what a step sees of a failure box while it is up
// Answering and closing:
//   Answer(w, how)        -> OK clicked, Enter, Return, Escape, or the close
//                            box pressed (what the window system sends)
//   Answer(w, how, Through::Window)
//                         -> the same through the box's window, as a user's
//                            input arrives: the key to whatever in the box
//                            has the focus, the click where OK is drawn; a
//                            box without OK is left up
//   ClickOk(w)            -> Answer(w, OkClick); a widget without OK is closed

#include "ui/boxes/greeting_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace test {

inline bool IsFailureBox(const QObject* object) { return qobject_cast<const QMessageBox*>(object) != nullptr; }

inline bool IsGreeting(const QObject* object) {
    return qobject_cast<const ui::GreetingDialog*>(object) != nullptr;
}

inline bool IsBox(const QObject* object) { return IsFailureBox(object) || IsGreeting(object); }

inline ui::GreetingDialog* AsGreeting(QWidget* widget) { return qobject_cast<ui::GreetingDialog*>(widget); }

inline QPushButton* OkOf(QWidget* widget) {
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        return qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
    if (auto* greeting = AsGreeting(widget))
        return greeting->OkButton();
    return nullptr;
}

// A failure box's text whole, as a screen reader reads it: the names of its
// text labels (the icon's is empty). A long text is drawn cut; this is not.
inline QString AccessibleText(QWidget* box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    if (!accessible)
        return {};
    QString text;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child && child->role() == QAccessible::StaticText)
            text += child->text(QAccessible::Name);
    }
    return text;
}

inline QString BoxText(QWidget* widget) {
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        return AccessibleText(box);
    if (auto* greeting = AsGreeting(widget))
        return greeting->TextLabel()->text();
    return {};
}

struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons standard;
    int buttons = 0;
    bool hasOk = false;
    bool enabled = false;
    bool mainEnabled = true;
    QRect frame;
    QRect client;
};

// A failure box: its caption, text, icon, text format, buttons, whether it
// and the main window took input, its frame and client. Anything else:
// nothing of a box, only whether the main window took input. `main` may be
// null: no main window to look at.
inline BoxSeen Look(QWidget* widget, const QWidget* main) {
    BoxSeen seen;
    seen.mainEnabled = main ? main->isEnabled() : true;
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box)
        return seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.format = box->textFormat();
    seen.standard = box->standardButtons();
    seen.buttons = int(box->buttons().size());
    seen.hasOk = box->button(QMessageBox::Ok) != nullptr;
    seen.enabled = box->isEnabled();
    seen.frame = box->frameGeometry();
    seen.client = box->geometry();
    return seen;
}

inline BoxSeen Look(QWidget* widget, const QWidget& main) { return Look(widget, &main); }

enum class Answering { OkClick, Enter, Return, Escape, CloseBox };

// Where a key or click of an answer goes in: to the box widget itself, or
// through its window (a box not yet given one: to the widget).
enum class Through { Box, Window };

inline void Answer(QWidget* box, Answering how, Through through = Through::Box) {
    QWindow* window = through == Through::Window ? box->windowHandle() : nullptr;
    const auto key = [&](Qt::Key pressed) {
        if (window)
            QTest::keyClick(window, pressed);
        else
            QTest::keyClick(box, pressed);
    };
    switch (how) {
    case Answering::OkClick:
        if (QPushButton* ok = OkOf(box)) {
            if (window)
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                                  window->mapFromGlobal(ok->mapToGlobal(ok->rect().center())));
            else
                QTest::mouseClick(ok, Qt::LeftButton);
        } else if (through == Through::Box) {
            box->close();
        }
        break;
    case Answering::Enter: key(Qt::Key_Enter); break;
    case Answering::Return: key(Qt::Key_Return); break;
    case Answering::Escape: key(Qt::Key_Escape); break;
    case Answering::CloseBox:
        if (QWindow* handle = box->windowHandle())
            handle->close();
        else
            box->close();
        break;
    }
}

inline void ClickOk(QWidget* box) { Answer(box, Answering::OkClick); }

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

// Any modal widget at all, for a watch that closes whatever comes up.
inline ModalWatch::Accept AnyOf() {
    return [](QWidget*) { return true; };
}

class BoxWatch : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    BoxWatch(Step shown, Step step) : shown_(std::move(shown)), step_(std::move(step)) {
        qApp->installEventFilter(this);
    }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && IsBox(watched)) {
            auto* box = static_cast<QWidget*>(watched);
            if (shown_)
                shown_(box);
            QPointer<QWidget> up(box);
            QMetaObject::invokeMethod(
                this,
                [this, up] {
                    if (up && up->isVisible() && step_)
                        step_(up);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Step shown_;
    Step step_;
};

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
