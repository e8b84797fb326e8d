#pragma once
// Test help for the failure boxes: what a step saw of a box while it was up,
// and closing it as a user does.
//
//   Look(box, main)    -> its caption, text, icon, text format, buttons, whether
//                         it and the main window took input, its frame and client
//   Look(other, main)  -> nothing of a box; only whether the main window took input
//   ClickOk(box)       -> its OK button clicked; a widget without one is closed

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

inline QString BoxText(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    return box ? box->text() : QString();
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
