#include "ui/controls/TEdit.h"

#include <limits>

namespace ui {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

QString TEdit::Text() const { return text(); }

void TEdit::SetText(const QString& text) { setText(text); }

} // namespace ui
