#pragma once
// What one typed character does to the text of a drop-down box that
// completes against its list.
//
// The candidate is the text before the selected part followed by the
// character when part of the text is selected, and otherwise the whole text
// followed by the character (as if it were typed at the end, wherever the
// caret is). When an entry begins with the candidate (ASCII letters compared
// without regard to case; of several, the first in list order), the character
// completes: the text becomes the candidate followed by the rest of that
// entry, the rest is selected, and the entry is selected in the list.
// Otherwise the character is typed as usual: it replaces the selected part,
// or is inserted at the caret, and no entry is selected.
//
// With the list "1.1", "1.2", "1.3", "1" ([..] is the selected part, | the caret):
//   "[1.1]"  + "1" -> "1[.1]"  entry 0 (not the entry "1")
//   "1[.1]"  + "," -> "1,|"    no entry
//   "1,|"    + "1" -> "1,1|"   no entry
// With the list "15", "20", ... "55":
//   "[30]"   + "4" -> "4[0]"   entry 5
//   "4[0]"   + "5" -> "45|"    entry 6
//   "4[0]"   + "2" -> "42|"    no entry
//   "|45"    + "9" -> "9|45"   no entry (typed at the caret)
// Positions count UTF-16 units; the typed "character" may be two of them.

#include <string>
#include <string_view>
#include <vector>

namespace rules {

struct TypingState {
    std::u16string text;
    int selectionStart = 0;  // first selected character
    int selectionLength = 0; // 0: nothing selected
    int cursor = 0;          // the caret, where a character goes when nothing is selected
};

struct TypingOutcome {
    std::u16string text;
    // Completed: the rest of the entry, after the candidate. Typed as usual:
    // the caret after the character, with length 0.
    int selectionStart = 0;
    int selectionLength = 0;
    int itemIndex = -1; // the entry completed to, -1 when typed as usual
    bool completed = false;
};

TypingOutcome TypeCharacter(const TypingState& before, std::u16string_view typed,
                            const std::vector<std::u16string>& items);

} // namespace rules
