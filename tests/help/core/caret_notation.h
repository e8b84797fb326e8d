#pragma once
// Test help: the caret notation of the rows that state a text field's caret
// and selection, written and read in one place.
//
//   [..]   the selected part, with the caret at its end
//   |[..]  the selected part, with the caret at its start
//   |      the caret, nothing selected
//   a text without marks: the text alone, the caret at its end
//
//   Unmark("4[0]")  -> "40", selection 1 + 1, caret 2
//   Unmark("|[40]") -> "40", selection 0 + 2, caret 0
//   Unmark("4|0")   -> "40", no selection, caret 1
//   Unmark("40")    -> "40", no selection, caret 2
//   Mark("40", 1, 1, 2) -> "4[0]"      Mark("40", 0, 2, 0) -> "|[40]"
//   Mark("40", 1, 0, 1) -> "4|0"       Mark("40", 2, 0, 2) -> "40|"
// Mark always marks the caret, so that a row's tag shows where it stands;
// Unmark(Mark(x)) gives x back.

#include <string>
#include <string_view>

namespace test {

struct MarkedText {
    std::u16string text;
    int selectionStart = 0;
    int selectionLength = 0;
    int cursor = 0;
};

MarkedText Unmark(std::u16string_view marked);
std::u16string Mark(std::u16string_view text, int selectionStart, int selectionLength, int cursor);
std::u16string Mark(const MarkedText& state);

} // namespace test
