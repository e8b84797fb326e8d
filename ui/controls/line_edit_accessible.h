#pragma once
// What an accessibility client (a screen reader) is told of the text line of
// a box of the window: an edit box, or the line of an editable combo box. It
// answers as Qt's own interface of a line edit does: editable text with the
// box's name, description (its hint) and relations (labelled by its caption;
// controller for whoever follows its text), the text, the caret and the
// selection. The difference is the text attributes. Qt reports every run
// of a line as empty, (offset, offset), and a reader that speaks a line run
// by run stops at the end of the first one: it said "5" for "5,0" and nothing
// for "0". A line has one format throughout, so it is one run:
//   attributes at any offset 0 .. length of "5,0" -> run (0, 3), no attributes
//   attributes of ""                              -> run (0, 0)
//   offset -1 (the end) or -2 (the caret)         -> the same run
//   an offset past the text                       -> run (-1, -1)
//
// The rest, as the line shows it:
//   text(start, end)       -> the part of the text; start > end: ""
//   characterRect(offset)  -> the character's box on the screen, where it is
//                             drawn (the line's scrolling included); past the
//                             text: an empty box
//   offsetAtPoint(point)   -> the caret position nearest the screen point
//   selection / caret      -> the line's one selection and its caret
// An edit asked for by the client (insert, delete, replace, the text as a
// whole) goes through the line's own editing, as a paste would: it can be
// undone, and the box takes it as an edit by the user.

#include <QAccessibleWidget>

class QLineEdit;

namespace ui {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* line);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* Line() const;
    // -2 (the caret) and -1 (the end) as offsets into the text.
    int Offset(int offset) const;
};

} // namespace ui
