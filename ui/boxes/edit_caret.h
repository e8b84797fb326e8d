#pragma once
// The caret and the selection of a text field, kept while a modal box takes
// the focus away, and put back afterwards. Losing the focus other than to
// another window clears a line's selection, so the box's window being
// disabled would otherwise cost the user the part he had selected.
//
//   Of(an edit box) / Of(an editable combo box) -> its line's text, caret
//                                                  and selection now
//   Of(anything else, or null)                  -> keeps nothing
//   Restore(), the text unchanged   -> caret and selection as they were, a
//                                      selection made leftwards with the caret
//                                      at its left end again
//   Restore(), the text changed since (written while the box was up)
//                                   -> nothing: the caret stays where that
//                                      write put it
//   Restore(), the field destroyed  -> nothing

#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

class EditCaret {
public:
    static EditCaret Of(QWidget* widget);

    void Restore() const;

private:
    QPointer<QLineEdit> line_;
    QString text_;
    int cursor_ = 0;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

} // namespace ui
