#pragma once
// Which list entry an arrow key chooses in a drop-down box.
//
// From a selected entry the key steps to its neighbour; at either end of the
// list it chooses nothing. With no entry selected the step starts from the
// first entry equal to the text (ASCII letters compared without regard to
// case), so that Down from a text that equals an entry goes to the entry
// after it; at the end of the list that entry itself is chosen. A text equal
// to no entry enters the list at the end the key points from: Down chooses
// the first entry, Up the last.
//
// With the list "15", "20", ... "55" (positions 0 to 8):
//   position 3,  Down -> 4        position 3,  Up -> 2
//   position 8,  Down -> none     position 0,  Up -> none
//   "30", -1,    Down -> 4        "30", -1,    Up -> 2
//   "55", -1,    Down -> 8        "15", -1,    Up -> 0
//   "42", -1,    Down -> 0        "42", -1,    Up -> 8
//   an empty list           -> none
//
// A page is the whole list here (every list shows whole): PageDown chooses
// the last entry and PageUp the first, and nothing where that entry is the
// one selected already.
//   position 3,  PageDown -> 8    position 3,  PageUp -> 0
//   position 8,  PageDown -> none position 0,  PageUp -> none
//   "55", -1,    PageDown -> 8    "42", -1,    PageUp -> 0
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

// The position to choose, or -1 when the key chooses nothing.
int ArrowStep(int itemIndex, std::u16string_view text, const std::vector<std::u16string>& items,
              ArrowKey key);

std::optional<ArrowKey> StepInClosedBox(const KeyPress& press);

// Whether two texts are the same but for the case of ASCII letters; whether
// `text` begins with `prefix` in that way. The lists of the window hold digits
// and points only, so no other letter can ever meet an entry.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);
bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);

} // namespace rules
