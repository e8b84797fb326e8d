#pragma once
// Which list entry an arrow or page key chooses in a drop-down box.
//
// From a selected entry the key steps to its neighbour; at either end of the
// list it chooses nothing. With no entry selected the first key, whichever of
// the four it is, chooses the row the list stands on (ListRowAfterEdit)
// itself, as the platform's own drop-down box does: it does not step past it.
//
// With the list "15", "20", ... "55" (positions 0 to 8), the list's row r:
//   position 3,  Down -> 4        position 3,  Up -> 2
//   position 8,  Down -> none     position 0,  Up -> none
//   -1, r 0,     Down -> 0        -1, r 0,     Up -> 0
//   -1, r 0,     PageDown -> 0    -1, r 0,     PageUp -> 0
//   -1, r 5,     Down -> 5        -1, r 5,     Up -> 5
//   -1, r 8,     Down -> 8        -1, r 3,     PageDown -> 3
//   -1, r outside the list        -> as r 0
//   an empty list                 -> none
//
// A page is the whole list here (every list shows whole): from a selected
// entry PageDown chooses the last entry and PageUp the first, and nothing
// where that entry is the one selected already.
//   position 3,  PageDown -> 8    position 3,  PageUp -> 0
//   position 8,  PageDown -> none position 0,  PageUp -> none
//
// ListRowAfterEdit: the row the list stands on once the user has edited the
// text (typed, Backspace, Delete, a paste) and no entry is selected: the
// first entry that the text begins (ASCII letters compared without regard to
// case), and the first row when it begins none. Before any edit, and after a
// text set by the program, the list stands on its first row; after a choice,
// on the chosen entry.
//   "4"  -> 5 ("40")      "3", "30" -> 3      "5" -> 7 ("50")
//   "42" -> 0             "0"       -> 0      ""  -> 0
//
// OpenListRow: the entry the open list highlights when it opens, and again
// after each edit of the text while it is open: the entry at ItemIndex; with
// none, the first entry that the text begins, and no entry for an empty text
// or one that begins none. A step in the open list goes from it.
//   5,  any text  -> 5          -1, "30" -> 3      -1, "4" -> 5 ("40")
//   -1, "42"      -> none       -1, ""   -> none
//
// StepInClosedBox: the step a key makes while the list is closed: Up, Down,
// PageUp and PageDown with no Ctrl, Alt or Meta (Alt+Down opens the list);
// every other key makes none.

#include "rules/keys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

enum class ArrowKey { Up, Down, PageUp, PageDown };

// The position to choose, or -1 when the key chooses nothing. `listRow` is
// the row the list stands on, used when `itemIndex` is -1.
int ArrowStep(int itemIndex, int listRow, const std::vector<std::u16string>& items, ArrowKey key);

int ListRowAfterEdit(std::u16string_view text, const std::vector<std::u16string>& items);

// The row, or -1 for none.
int OpenListRow(int itemIndex, std::u16string_view text, const std::vector<std::u16string>& items);

std::optional<ArrowKey> StepInClosedBox(const KeyPress& press);

// Whether two texts are the same but for the case of ASCII letters; whether
// `text` begins with `prefix` in that way. The lists of the window hold digits
// and points only, so no other letter can ever meet an entry.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);
bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);

} // namespace rules
