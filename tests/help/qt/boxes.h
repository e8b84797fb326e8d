#pragma once
// Test help for the boxes the window shows over itself, the failure box (a
// QMessageBox) and the greeting (ui::GreetingDialog): the one place where the
// suites find, read, answer and close them.
//
// Catching a box as it comes up is box_watch.h's.
//
// Finding:
//   IsBox(w)              -> a failure box or the greeting
//   IsFailureBox(w)       -> a failure box;  IsGreeting(w) -> the greeting
// Reading:
//   BoxText(w)            -> the failure box's text or the greeting's text, whole
//                            (a failure box's as a screen reader has it; a
//                            long one is drawn cut)
//   OkOf(w)               -> its OK button (null for anything else)
//   Look(w, main)         -> what is seen of a box while it is up: caption,
//                            text, icon, buttons, whether it and the main
//                            window take input, where it stands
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
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>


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

// A failure box or the greeting: its caption, text, icon, text format,
// buttons, whether it and the main window took input, its frame and client.
// Anything else: nothing of a box, only whether the main window took input.
// `main` may be null: no main window to look at.
inline BoxSeen Look(QWidget* widget, const QWidget* main) {
    BoxSeen seen;
    seen.mainEnabled = main ? main->isEnabled() : true;
    if (auto* greeting = AsGreeting(widget)) {
        seen.title = greeting->windowTitle();
        seen.text = greeting->TextLabel()->text();
        seen.format = greeting->TextLabel()->textFormat();
        seen.buttons = int(greeting->findChildren<QPushButton*>().size());
        seen.hasOk = greeting->OkButton() != nullptr;
        seen.enabled = greeting->isEnabled();
        seen.frame = greeting->frameGeometry();
        seen.client = greeting->geometry();
        return seen;
    }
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

} // namespace test
