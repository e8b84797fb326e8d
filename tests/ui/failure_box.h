#pragma once
// Test help for the failure boxes: what a step saw of a box while it was up,
// and closing it as a user does.
//
//   Look(box, main)    -> its caption, text, icon, text format, buttons, whether
//                         it and the main window took input, its frame and client
//   Look(other, main)  -> nothing of a box; only whether the main window took input
//   BoxText(box)       -> its text whole, as a screen reader has it
//   ClickOk(box)       -> its OK button clicked; a widget without one is closed

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

namespace test {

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

inline bool IsBox(QWidget* widget) {
    return qobject_cast<QMessageBox*>(widget) != nullptr;
}

// The box's text whole, as a screen reader reads it: the names of its text
// labels (the icon's is empty). A long text is drawn cut; this is not.
inline QString BoxText(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    QAccessibleInterface* accessible = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
    if (!accessible)
        return QString();
    QString text;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child && child->role() == QAccessible::StaticText)
            text += child->text(QAccessible::Name);
    }
    return text;
}

// `main` may be null: no main window to look at.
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

inline BoxSeen Look(QWidget* widget, const QWidget& main) {
    return Look(widget, &main);
}

inline void ClickOk(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box && box->button(QMessageBox::Ok))
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    else
        widget->close();
}

} // namespace test
