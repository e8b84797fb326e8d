#pragma once
// An editable drop-down list that completes typed text against its items and
// keeps its own list position, ItemIndex, beside the text.
//
// The rule it adds to QComboBox: the Change event and ItemIndex follow the
// user's gestures only, never Qt's own bookkeeping.
// The rules themselves are rules::ComboBoxRules; this box feeds them the
// gestures Qt reports and shows what they give:
//   a click on an entry of the open list
//                     -> Text = the entry, ItemIndex = its position, then Change
//   Up / Down / PageUp / PageDown (and the wheel while focused) with the list
//   closed            -> the entry rules::ArrowStep gives, chosen as above; none: nothing
//                        (PageDown the last entry, PageUp the first)
//   opening the list  -> the whole text selected; the entry rules::OpenListRow
//                        gives (ItemIndex, or else the first entry the text
//                        begins) highlighted
//   in the open list (rules::InOpenList):
//     Up / Down / PageUp / PageDown -> the same step, from the highlighted
//                        entry: chosen at once as above, highlighted, and the
//                        list stays open
//     Escape, Enter, Alt+Down, Alt+Up or F4
//                     -> the list closes; what the steps chose stays chosen,
//                        and nothing is chosen again
//     Tab / Shift+Tab -> the list closes and the focus moves on / back
//     any other key   -> the text, exactly as in the closed box (below); the
//                        highlight then follows ItemIndex
//   a typed character -> rules::TypeCharacter: completed -> Change only when ItemIndex
//                        changed; typed as usual -> ItemIndex -1, Change
//   Backspace         -> deletes the selection or the character before the
//                        caret, ItemIndex -1, Change (also when nothing was deleted)
//   any other edit by the user (Delete, cut, paste, undo, by key, context
//   menu, drop or input method)
//                     -> ItemIndex -1, Change; a key that changes nothing: nothing
//   Enter / Return with the list closed, leaving the box
//                     -> nothing (no entry is selected or added)
//   SetText(another text) -> Text shown, ItemIndex kept, no Change
//   SetText(the text shown) -> nothing at all
//   SetItems          -> Text kept, ItemIndex -1, no Change
// A chosen entry's text is shown whole and selected, so that typing replaces it.
// The text has no length limit (a Qt line's default stops at 32767
// characters): a paste of any length is taken whole.
//
// With no entry selected, the first arrow or page key chooses the row the
// list stands on (see ArrowStep): the first row at the start, so that Down
// from "30" in the list "15" ... "55" chooses "15"; after the user's edit, the
// first entry the text begins. In the open list the keys start from the
// highlighted entry, which the pointer may have moved; with none
// highlighted, as in the closed box.
// The open list shows every item (up to 30) and highlights the entry at
// ItemIndex, or else the first one the text begins.
//
// Change is raised plainly, also where Qt reports the choice from inside its
// own event handling; the window binds its handler inside the failure
// boundary (BindHandler), so nothing its handler throws reaches Qt.

#include "rules/combo_box_rules.h"

#include <QComboBox>
#include <QStringList>

namespace ui {

class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Text() const;
    // A text set by the program raises no change event.
    void SetText(const QString& text);
    // The 0-based position of the selected item, -1 when none is selected.
    int ItemIndex() const;
    // Fills the list; no item is selected afterwards.
    void SetItems(const QStringList& items);

    void showPopup() override;

signals:
    // The user changed the text or the selected item.
    void Change();

protected:
    // Takes the keys of the open list from its view and gives them their
    // meaning of InOpenList.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Type(const QString& typed);
    void Backspace();
    void Step(rules::ArrowKey key);
    void StepInOpenList(rules::ArrowKey key);
    void HighlightPosition();
    void Choose(int index);
    void EditedByUser();
    // How the field the rules give is shown: as an edit of the line, which
    // undo takes back like typing, or as a new text, as a choice from the
    // list writes it.
    enum class Write { Edit, Replace };
    // Shows the field the rules give, not as the user's edit, and raises
    // Change when they say so.
    void Apply(const rules::Reaction& reaction, Write write);
    void RaiseChange();

    rules::ComboBoxRules rules_;
    bool editing_ = false; // our own edits of the line, not reported as the user's
};

} // namespace ui
