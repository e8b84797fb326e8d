#include "ui/controls/TEdit.h"

#include <limits>

namespace ui {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

QString TEdit::Text() const { return text(); }

void TEdit::SetText(const QString& text) { setText(text); }

std::string TEdit::Utf8Text() const { return Text().toStdString(); }

void TEdit::SetUtf8Text(const std::string& text) { SetText(QString::fromStdString(text)); }

} // namespace ui
