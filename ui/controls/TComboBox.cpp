#include "ui/controls/TComboBox.h"

#include "ui/controls/combo_completion.h"
#include "ui/controls/editable_combo.h"
#include "ui/controls/open_list_keys.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <limits>
#include <optional>
#include <utility>

namespace ui {

namespace {

// Tall enough that every list of the window opens whole, without a scroll bar.
constexpr int kDropDownCount = 30;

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

// The step a key makes in the closed box: Up, Down, PageUp and PageDown, with
// no Ctrl, Alt or Meta (Alt+Down opens the list).
std::optional<ArrowKey> StepOf(const QKeyEvent& event) {
    if (event.modifiers() & kCommandModifiers)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up: return ArrowKey::Up;
    case Qt::Key_PageUp: return ArrowKey::PageUp;
    case Qt::Key_Down: return ArrowKey::Down;
    case Qt::Key_PageDown: return ArrowKey::PageDown;
    default: return std::nullopt;
    }
}

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    // Completion is TypeCharacter's; Qt's own completer would fight it.
    MakeEditableWithoutCompleter(*this);
    // A typed text never joins the list.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(kDropDownCount);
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

int TComboBox::ItemIndex() const { return itemIndex_; }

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
    itemIndex_ = -1;
}

void TComboBox::showPopup() {
    QComboBox::showPopup();
    // As the native box does: a character typed next replaces the text.
    lineEdit()->selectAll();
    HighlightPosition();
}

void TComboBox::HighlightPosition() {
    // Qt highlights the entry of its own bookkeeping, which need not be ours.
    const int row = itemIndex_ >= 0 ? itemIndex_ : findText(Text(), Qt::MatchFixedString);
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
    const OpenListKey what = InOpenList(key.key(), key.modifiers());
    switch (what.action) {
    case OpenListAction::Step: StepInOpenList(what.step); break;
    case OpenListAction::Close: hidePopup(); break;
    case OpenListAction::CloseAndFocusNext:
    case OpenListAction::CloseAndFocusPrevious:
        hidePopup();
        focusNextPrevChild(what.action == OpenListAction::CloseAndFocusNext);
        break;
    case OpenListAction::Text:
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
        if (const std::optional<ArrowKey> step = StepOf(*event))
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
    Step(delta > 0 ? ArrowKey::Up : ArrowKey::Down);
    event->accept();
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::Type(const QString& typed) {
    QLineEdit& line = *lineEdit();
    const TypingState before{line.text(), line.selectionStart(), line.selectionLength(),
                             line.cursorPosition()};
    const TypingOutcome outcome = TypeCharacter(before, typed, Items());
    {
        // Through the line's own editing, so that undo still works.
        const QScopedValueRollback<bool> own(editing_, true);
        if (outcome.completed) {
            const int kept = outcome.selectionStart - int(typed.size());
            Select(line, kept, int(line.text().size()) - kept);
            line.insert(outcome.text.mid(kept));
            Select(line, outcome.selectionStart, outcome.selectionLength);
        } else {
            line.insert(typed);
        }
    }
    const int previous = std::exchange(itemIndex_, outcome.itemIndex);
    if (!outcome.completed || itemIndex_ != previous)
        RaiseChange();
}

void TComboBox::Backspace() {
    {
        const QScopedValueRollback<bool> own(editing_, true);
        lineEdit()->backspace();
    }
    itemIndex_ = -1;
    RaiseChange();
}

void TComboBox::Step(ArrowKey key) {
    const int index = ArrowStep(itemIndex_, Text(), Items(), key);
    if (index >= 0)
        Choose(index);
}

void TComboBox::StepInOpenList(ArrowKey key) {
    QAbstractItemView* list = view();
    const QModelIndex highlighted = list->currentIndex();
    const int from = highlighted.isValid() ? highlighted.row() : itemIndex_;
    const int index = ArrowStep(from, Text(), Items(), key);
    if (index < 0)
        return;
    list->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()));
    Choose(index);
}

void TComboBox::Choose(int index) {
    {
        const QScopedValueRollback<bool> own(editing_, true);
        QLineEdit& line = *lineEdit();
        const QString entry = itemText(index);
        if (line.text() != entry)
            line.setText(entry);
        line.selectAll();
    }
    itemIndex_ = index;
    RaiseChange();
}

void TComboBox::EditedByUser() {
    if (editing_)
        return;
    itemIndex_ = -1;
    RaiseChange();
}

void TComboBox::RaiseChange() {
    emit Change();
}

} // namespace ui
