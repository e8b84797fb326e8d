#pragma once
// The list position (ItemIndex) and the change event of an editable drop-down
// box that completes typed text against its list. The rule it keeps: the
// change event and ItemIndex follow the user's gestures only, never what the
// program writes, nor a toolkit's own bookkeeping.
//
// The combo box of every front end (TComboBox) is these rules laid over its
// toolkit's box; as the user meets it:
//   a click on an entry of the open list
//                     -> Text = the entry, ItemIndex = its position, then Change
//   Up / Down / PageUp / PageDown with the list closed
//                     -> the entry ArrowStep gives (StepInClosedBox), chosen
//                        as above; none: nothing (Alt+Down, Alt+Up and F4
//                        open and close the list)
//   opening the list  -> the whole text selected, the entry of Highlighted
//                        highlighted; the list shows every entry, up to
//                        kDropDownCount rows
//   a key in the open list (InOpenList)
//     Up / Down / PageUp / PageDown -> the same step from the highlighted
//                        entry (StepFrom): chosen at once, highlighted, and
//                        the list stays open
//     Escape, Enter, Alt+Down, Alt+Up or F4
//                     -> the list closes; what the steps chose stays chosen,
//                        and nothing is chosen again
//     Tab / Shift+Tab -> the list closes and the focus moves on / back
//     any other key   -> the text, exactly as in the closed box (below); the
//                        highlight then follows ItemIndex
//   a typed character -> TypeCharacter: completed -> Change only when
//                        ItemIndex changed; typed as usual -> ItemIndex -1,
//                        Change
//   Backspace         -> the selection or the character before the caret
//                        deleted, ItemIndex -1, Change (also when nothing was
//                        deleted)
//   any other edit by the user (Delete, cut, paste, undo, by key, context
//   menu, drop or input method)
//                     -> ItemIndex -1, Change; a key that changes nothing: nothing
//   Enter with the list closed, leaving the box
//                     -> nothing (no entry is selected or added)
//   SetText(another text) -> Text shown, ItemIndex kept, no Change
//   SetText(the text shown) -> nothing at all
// A chosen entry's text is shown whole and selected, so that typing replaces
// it. The text has no length limit. Change is raised plainly; the window binds
// its handler inside the failure boundary (rules/handler_dispatch.h).
//
// The rules of each gesture:
//
// Each gesture gives a Reaction: what the box's text field shows afterwards
// (nothing when the field has done the editing itself, or when nothing
// changes), and whether the change event is raised. The toolkit's box
// applies the field's new state as its own edit, so that the edit is not
// taken for another gesture of the user.
//
//   Choose(p), a click on an entry or a step to it
//                     -> the entry's text shown whole and selected, ItemIndex
//                        p, then Change (the handler sees both set)
//   Type(state, c), completed (TypeCharacter)
//                     -> the completed text, its rest selected, ItemIndex the
//                        entry; Change only when ItemIndex changed by this
//   Type(state, c), typed as usual
//                     -> the text with c, ItemIndex -1, Change
//   Backspace(text)   -> the field deletes the selection or the character
//                        before the caret, leaving text; ItemIndex -1, Change,
//                        also when nothing was deleted
//   Edited(text)      -> any other edit by the user (Delete, cut, paste, undo,
//                        a drop), leaving text: ItemIndex -1, Change
//   Step(key), the list closed
//                     -> the entry ArrowStep gives from ItemIndex, or from
//                        ListRow when there is none, chosen as above; no
//                        entry: nothing at all
//   StepFrom(h, key), the list open
//                     -> the same from the highlighted entry h (as Step when
//                        none is, h -1)
//   SetItems(list)    -> ItemIndex -1, ListRow 0, no Change
// ListRow, the row the list stands on: 0 at first; the entry when one is
// chosen or completed to; after a user's edit that leaves no entry,
// ListRowAfterEdit of the text left.
//   Highlighted(text), the list opening
//                     -> the entry the open list highlights: OpenListRow of
//                        ItemIndex and the text; -1: none
// A text set by the program needs no rule here: the field shows it, and
// ItemIndex, ListRow and the change event stay as they were (a text equal to
// the one shown is not even written).
//
// With the list "15" ... "55", ItemIndex -1 and "[30]":
//   Type "4"            -> "4[0]", ItemIndex 5, Change
//   then Type "5"       -> "45|",  ItemIndex 6, Change
//   then Type "2" (after "4[0]") -> "42|", ItemIndex -1, Change
//   Step(Down) at the start         -> "[15]", ItemIndex 0, Change
//   Step(Up) after "42" typed       -> "[15]", ItemIndex 0, Change
//   Step(Down) after Backspace to "4" -> "[40]", ItemIndex 5, Change
//   Step(Down) with ItemIndex 8     -> nothing

#include "rules/arrow_step.h"
#include "rules/completion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// What the text field shows after a gesture: its text, and the selected part
// with the caret at its end (length 0: the caret alone, at selectionStart).
struct FieldState {
    std::u16string text;
    int selectionStart = 0;
    int selectionLength = 0;
    friend bool operator==(const FieldState&, const FieldState&) = default;
};

struct Reaction {
    std::optional<FieldState> field; // nothing: the field stays as it is
    bool change = false;
    friend bool operator==(const Reaction&, const Reaction&) = default;
};

class ComboBoxRules {
public:
    ComboBoxRules() = default;
    explicit ComboBoxRules(std::vector<std::u16string> items);

    int ItemIndex() const { return itemIndex_; }
    int ListRow() const { return listRow_; }
    const std::vector<std::u16string>& Items() const { return items_; }
    void SetItems(std::vector<std::u16string> items);

    Reaction Choose(int index);
    Reaction Type(const TypingState& before, std::u16string_view typed);
    // `text`: what the field holds after the edit.
    Reaction Backspace(std::u16string_view text);
    Reaction Edited(std::u16string_view text);
    Reaction Step(ArrowKey key);
    Reaction StepFrom(int highlighted, ArrowKey key);
    int Highlighted(std::u16string_view text) const;

private:
    std::vector<std::u16string> items_;
    int itemIndex_ = -1;
    int listRow_ = 0;
};

} // namespace rules
