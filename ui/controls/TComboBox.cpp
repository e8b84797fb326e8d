#include "ui/controls/TComboBox.h"

#include "rules/form_definition.h"
#include "rules/open_list_keys.h"
#include "rules/text_edit.h"
#include "ui/controls/editable_combo.h"
#include "ui/controls/key_press.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ui {

namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A key that QLineEdit would insert as text: printable, and no shortcut
// (Ctrl with Alt is AltGr on some keyboards, which types).
bool IsTypedCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::MetaModifier) ||
        ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)))
        return false;
    const QChar first = text.front();
    return first.isPrint() || (first.isHighSurrogate() && text.size() > 1);
}

void Select(QLineEdit& line, int start, int length) {
    if (length > 0) {
        line.setSelection(start, length);
    } else {
        line.deselect();
        line.setCursorPosition(start);
    }
}

std::vector<std::u16string> Utf16Items(const QStringList& items) {
    std::vector<std::u16string> list;
    list.reserve(std::size_t(items.size()));
    for (const QString& item : items)
        list.push_back(item.toStdU16String());
    return list;
}

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    // Completion is the rules'; Qt's own completer would fight it.
    MakeEditableWithoutCompleter(*this);
    // A typed text never joins the list.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(rules::kDropDownCount);
    // No length limit: a line stops at 32767 characters by default and cuts a
    // longer paste without a word.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // Qt selects the entry equal to the text whenever editing ends (the box
    // loses the focus, the list opens) and reports that as the user's
    // choice; here only the user's gestures select an entry.
    disconnect(lineEdit(), QMetaMethod::fromSignal(&QLineEdit::editingFinished), this,
               QMetaMethod());
    // Edits the line makes by itself: every one not made through Type,
    // Backspace or Choose (Delete, cut, paste, undo, a drop, the context menu).
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::EditedByUser);
    // A click on an entry of the open list, or Enter on the highlighted one;
    // Qt has shown the entry's text by then.
    connect(this, &QComboBox::activated, this, &TComboBox::Choose);
    // Installed after the list's own filter, so it sees the keys first.
    view()->installEventFilter(this);
}

QString TComboBox::Text() const { return lineEdit()->text(); }

void TComboBox::SetText(const QString& text) {
    if (text == Text())
        return;
    const QScopedValueRollback<bool> own(editing_, true);
    lineEdit()->setText(text);
}

int TComboBox::ItemIndex() const { return rules_.ItemIndex(); }

std::string TComboBox::Utf8Text() const { return Text().toStdString(); }

void TComboBox::SetUtf8Text(const std::string& text) { SetText(QString::fromStdString(text)); }

void TComboBox::SetItems(const QStringList& items) {
    const QString text = Text();
    {
        // Qt selects the first entry of a list filled from empty, and shows
        // its text; neither is the user's.
        const QScopedValueRollback<bool> own(editing_, true);
        clear();
        addItems(items);
        setCurrentIndex(-1);
        if (lineEdit()->text() != text)
            lineEdit()->setText(text);
    }
    rules_.SetItems(Utf16Items(items));
}

void TComboBox::showPopup() {
    QComboBox::showPopup();
    // As the native box does: a character typed next replaces the text.
    lineEdit()->selectAll();
    HighlightPosition();
}

void TComboBox::HighlightPosition() {
    // Qt highlights the entry of its own bookkeeping, which need not be ours.
    const int row = rules_.Highlighted(Text().toStdU16String());
    QAbstractItemView* list = view();
    if (row >= 0)
        list->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()));
    else
        list->selectionModel()->clear();
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || watched != view())
        return QComboBox::eventFilter(watched, event);
    // Every key is taken from the list's own handling, which would move its
    // highlight, choose the highlighted entry once more on Enter, or drop
    // what belongs to the text.
    auto& key = *static_cast<QKeyEvent*>(event);
    event->accept();
    if (type == QEvent::ShortcutOverride)
        return true; // comes again as a key press, here
    const rules::OpenListKey what = rules::InOpenList(KeyPressOf(key));
    switch (what.action) {
    case rules::OpenListAction::Step: StepInOpenList(what.step); break;
    case rules::OpenListAction::Close: hidePopup(); break;
    case rules::OpenListAction::CloseAndFocusNext:
    case rules::OpenListAction::CloseAndFocusPrevious:
        hidePopup();
        focusNextPrevChild(what.action == rules::OpenListAction::CloseAndFocusNext);
        break;
    case rules::OpenListAction::Text:
        keyPressEvent(&key);
        if (view()->isVisible())
            HighlightPosition();
        break;
    }
    return true;
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (event->key() == Qt::Key_Down && (modifiers & Qt::AltModifier))
            break; // opens the list
        if (const std::optional<rules::ArrowKey> step = rules::StepInClosedBox(KeyPressOf(*event)))
            Step(*step);
        event->accept();
        return;
    case Qt::Key_Backspace:
        if (!(modifiers & kCommandModifiers)) {
            Backspace();
            event->accept();
            return;
        }
        break;
    default:
        if (IsTypedCharacter(*event)) {
            Type(event->text());
            event->accept();
            return;
        }
        break;
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (!hasFocus() || delta == 0) {
        event->ignore();
        return;
    }
    Step(delta > 0 ? rules::ArrowKey::Up : rules::ArrowKey::Down);
    event->accept();
}

void TComboBox::Type(const QString& typed) {
    QLineEdit& line = *lineEdit();
    const rules::TypingState before{line.text().toStdU16String(), line.selectionStart(),
                                    line.selectionLength(), line.cursorPosition()};
    Apply(rules_.Type(before, typed.toStdU16String()), Write::Edit);
}

void TComboBox::Backspace() {
    {
        const QScopedValueRollback<bool> own(editing_, true);
        lineEdit()->backspace();
    }
    Apply(rules_.Backspace(Text().toStdU16String()), Write::Edit);
}

void TComboBox::Step(rules::ArrowKey key) { Apply(rules_.Step(key), Write::Replace); }

void TComboBox::StepInOpenList(rules::ArrowKey key) {
    QAbstractItemView* list = view();
    const QModelIndex highlighted = list->currentIndex();
    const rules::Reaction reaction =
        rules_.StepFrom(highlighted.isValid() ? highlighted.row() : -1, key);
    if (!reaction.field)
        return;
    list->setCurrentIndex(model()->index(ItemIndex(), modelColumn(), rootModelIndex()));
    Apply(reaction, Write::Replace);
}

void TComboBox::Choose(int index) { Apply(rules_.Choose(index), Write::Replace); }

void TComboBox::EditedByUser() {
    if (editing_)
        return;
    Apply(rules_.Edited(Text().toStdU16String()), Write::Edit);
}

void TComboBox::Apply(const rules::Reaction& reaction, Write write) {
    if (reaction.field) {
        const QScopedValueRollback<bool> own(editing_, true);
        QLineEdit& line = *lineEdit();
        const QString text = QString::fromStdU16String(reaction.field->text);
        if (write == Write::Replace) {
            if (line.text() != text)
                line.setText(text);
        } else {
            const rules::TextEdit edit = rules::EditBetween(line.text().toStdU16String(), reaction.field->text);
            if (edit.removed > 0 || !edit.inserted.empty()) {
                Select(line, edit.at, edit.removed);
                line.insert(QString::fromStdU16String(edit.inserted));
            }
        }
        Select(line, reaction.field->selectionStart, reaction.field->selectionLength);
    }
    if (reaction.change)
        RaiseChange();
}

void TComboBox::RaiseChange() {
    emit Change();
}

} // namespace ui
