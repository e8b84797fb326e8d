#include "ui/controls/line_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace ui {

// The line controls whoever follows its text or its Enter (the combo box of
// a combo box's line): the "controller for" relations.
LineEditAccessible::LineEditAccessible(QLineEdit* line)
    : QAccessibleWidget(line, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::Line() const { return static_cast<QLineEdit*>(widget()); }

int LineEditAccessible::Offset(int offset) const {
    if (offset == -2)
        return cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return Line()->text();
    QString text = QAccessibleWidget::text(kind);
    if (text.isEmpty() && kind == QAccessible::Description)
        text = Line()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Line()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Line()->hasSelectedText())
        return;
    *startOffset = Line()->selectionStart();
    *endOffset = Line()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return Line()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Line()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        Line()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return Line()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { Line()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return Line()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(Offset(offset), boundaryType, startOffset,
                                                  endOffset);
}

int LineEditAccessible::characterCount() const { return int(Line()->text().size()); }

// The line reports the box around its caret, scrolling included, with the
// caret in its middle; a character stands as far from the caret as the text
// between them is wide.
QRect LineEditAccessible::characterRect(int offset) const {
    const QLineEdit& line = *Line();
    const QString text = line.text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QRect caret = line.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = qRound(QRectF(caret).center().x());
    const QFontMetrics metrics(line.font());
    const int x = caretX + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(line.cursorPosition()));
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    return {line.mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height())};
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return Line()->cursorPositionAt(Line()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Line()->setCursorPosition(endIndex);
    Line()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int length = characterCount();
    offset = Offset(offset);
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// The part selected and typed over, as a paste would replace it; deleting
// is replacing by nothing.
void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit& line = *Line();
    const int length = characterCount();
    const int start = std::clamp(startOffset, 0, length);
    const int end = std::clamp(endOffset, start, length);
    if (end > start) {
        line.setSelection(start, end - start);
    } else {
        line.deselect();
        line.setCursorPosition(start);
    }
    if (!text.isEmpty())
        line.insert(text);
    else if (end > start)
        line.del();
}

} // namespace ui
