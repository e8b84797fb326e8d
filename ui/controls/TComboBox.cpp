#include "ui/controls/TComboBox.h"

#include <QLineEdit>

namespace ui {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) { setEditable(true); }

QString TComboBox::Text() const { return currentText(); }

void TComboBox::SetText(const QString& text) {
    if (text != currentText())
        setEditText(text);
}

int TComboBox::ItemIndex() const { return -1; }

void TComboBox::SetItems(const QStringList& items) {
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
}

} // namespace ui
