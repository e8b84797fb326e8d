#pragma once
// The one edit that turns a field's text into another: the part that differs
// between the two, after their longest common beginning and, within the
// rest, their longest common end. A toolkit's field applies it as an edit of
// its own (select the part, replace it), so that undo takes it back in one
// step, as it would a typed character.
//   "4", "45"       -> at 1, remove 0, insert "5"
//   "1.1", "1,"     -> at 1, remove 2, insert ","
//   "1.1", "1.1"    -> at 3, remove 0, insert ""  (nothing to do)
//   "30", "35"      -> at 1, remove 1, insert "5"
//   "45", "445"     -> at 1, remove 0, insert "4"

#include <string>
#include <string_view>

namespace rules {

struct TextEdit {
    int at = 0;
    int removed = 0;
    std::u16string inserted;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

TextEdit EditBetween(std::u16string_view before, std::u16string_view after);

} // namespace rules
