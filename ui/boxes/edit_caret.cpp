#include "ui/boxes/edit_caret.h"

#include <QComboBox>
#include <QLineEdit>

namespace ui {

namespace {

QLineEdit* LineOf(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

EditCaret EditCaret::Of(QWidget* widget) {
    EditCaret caret;
    QLineEdit* line = LineOf(widget);
    if (line == nullptr)
        return caret;
    caret.line_ = line;
    caret.text_ = line->text();
    caret.cursor_ = line->cursorPosition();
    caret.selectionStart_ = line->selectionStart();
    caret.selectionLength_ = line->selectionLength();
    return caret;
}

void EditCaret::Restore() const {
    if (!line_ || line_->text() != text_)
        return;
    if (selectionStart_ >= 0 && selectionLength_ > 0) {
        // setSelection leaves the caret at the end it is given last.
        if (cursor_ == selectionStart_)
            line_->setSelection(selectionStart_ + selectionLength_, -selectionLength_);
        else
            line_->setSelection(selectionStart_, selectionLength_);
    } else {
        line_->deselect();
        line_->setCursorPosition(cursor_);
    }
}

} // namespace ui
