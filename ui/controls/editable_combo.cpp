#include "ui/controls/editable_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace ui {

namespace {

// Never attached to a list; the application owns it.
QCompleter* IdleCompleter() {
    static QPointer<QCompleter> idle;
    if (!idle)
        idle = new QCompleter(qApp);
    return idle;
}

} // namespace

void MakeEditableWithoutCompleter(QComboBox& box) {
    // What setEditable(true) does besides giving the box its line: the
    // popup-style list keeps a scroll bar for long lists, asked while the box
    // is not yet editable ...
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = false;
    if (box.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &box))
        box.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* line = new QLineEdit(&box);
    line->setPalette(box.palette());
    line->setCompleter(IdleCompleter());
    box.setLineEdit(line);
    line->setCompleter(nullptr);

    // ... and the list's delegate, frame and margins follow the style's
    // answers for an editable box, as after a change of style.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(&box, &styleChange);
    if (!box.testAttribute(Qt::WA_Resized))
        box.adjustSize();
}

} // namespace ui
