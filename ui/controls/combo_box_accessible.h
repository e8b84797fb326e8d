#pragma once
// What an accessibility client (a screen reader) is told of a combo box of
// the window. It answers as Qt's own interface of a combo box does, with one
// difference: the name. On Linux Qt names a combo box by its text, so the
// name changed with every key typed, and a reader that follows the name
// announced the box's caption again each time. Here the box keeps its name:
//   name        -> the box's accessible name (the window sets its caption), else
//                  the text of the label it is the buddy of; never the text
//   value       -> the text shown: the line's of an editable box
//   description -> the box's hint
//   role        -> combo box; states as a widget's, and expandable, expanded
//                  while the list is open (the line is what is editable)
//   children    -> 0 the drop-down list, 1 the line of an editable box, which
//                  is also the focus child (the box has the keyboard focus
//                  for it)
//   actions     -> "showMenu" and "press": open the list, or close it if open

#include <QAccessibleWidget>

class QComboBox;

namespace ui {

class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QComboBox* Box() const;
};

} // namespace ui
