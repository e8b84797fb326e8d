#include "ui/controls/combo_box_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace ui {

ComboBoxAccessible::ComboBoxAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* ComboBoxAccessible::Box() const { return static_cast<QComboBox*>(widget()); }

QString ComboBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ComboBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    return state;
}

int ComboBoxAccessible::childCount() const { return Box()->isEditable() ? 2 : 1; }

QAccessibleInterface* ComboBoxAccessible::child(int index) const {
    if (index == 0)
        return QAccessible::queryAccessibleInterface(Box()->view());
    if (index == 1 && Box()->isEditable())
        return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    if (child->object() == Box()->view())
        return 0;
    if (Box()->isEditable() && child->object() == Box()->lineEdit())
        return 1;
    return -1;
}

// x and y are on the screen.
QAccessibleInterface* ComboBoxAccessible::childAt(int x, int y) const {
    if (!Box()->isEditable())
        return nullptr;
    const QLineEdit& line = *Box()->lineEdit();
    return line.rect().contains(line.mapFromGlobal(QPoint(x, y))) ? child(1) : nullptr;
}

QAccessibleInterface* ComboBoxAccessible::focusChild() const {
    return Box()->isEditable() ? child(1) : nullptr;
}

QStringList ComboBoxAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

QString ComboBoxAccessible::localizedActionDescription(const QString& actionName) const {
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void ComboBoxAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (Box()->view()->isVisible())
        Box()->hidePopup();
    else
        Box()->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString& /*actionName*/) const { return {}; }

} // namespace ui
