#pragma once
// The list position (ItemIndex) and the change event of an editable drop-down
// box that completes typed text against its list. The rule it keeps: the
// change event and ItemIndex follow the user's gestures only, never what the
// program writes, nor a toolkit's own bookkeeping.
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

private:
    std::vector<std::u16string> items_;
    int itemIndex_ = -1;
    int listRow_ = 0;
};

} // namespace rules
