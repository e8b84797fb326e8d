// What one typed character does to the text of a box that completes against
// its list. Texts in the caret notation of caret_notation.h.

#include "caret_notation.h"
#include "rules/completion.h"
#include "rules/utf16.h"
#include "item_lists.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> List(const std::string& name) { return test::ItemList(name); }

struct TypingRow : test::Tagged {
    const char* list;
    const char* before;
    const char* typed;
    const char* after;
    int itemIndex;
};

const TypingRow kTypingRows[] = {
    // The load-factor list completes "1" to its first entry, not to "1".
    {{"load [1.1] + 1 -> 1[.1]"}, "load", "[1.1]", "1", "1[.1]", 0},
    {{"load [1,1] + 1 -> 1[.1]"}, "load", "[1,1]", "1", "1[.1]", 0},
    {{"load | + 1 -> 1[.1]"}, "load", "|", "1", "1[.1]", 0},
    {{"load 1| + . -> 1.[1]"}, "load", "1", ".", "1.[1]", 0},
    {{"load 1.| + 3 -> 1.3|"}, "load", "1.", "3", "1.3|", 2},
    // "1,15" typed without a pause under a comma separator.
    {{"load 1[.1] + , -> 1,|"}, "load", "1[.1]", ",", "1,|", -1},
    {{"load 1,| + 1 -> 1,1|"}, "load", "1,", "1", "1,1|", -1},
    {{"load 1,1| + 5 -> 1,15|"}, "load", "1,1", "5", "1,15|", -1},
    {{"load 1[.1] + 1 -> 11|"}, "load", "1[.1]", "1", "11|", -1},
    {{"load 1.1| + 1 -> 1.11|"}, "load", "1.1", "1", "1.11|", -1},
    // The roof angles.
    {{"angle [30] + 4 -> 4[0]"}, "angle", "[30]", "4", "4[0]", 5},
    {{"angle 4[0] + 5 -> 45|"}, "angle", "4[0]", "5", "45|", 6},
    {{"angle 4[0] + 2 -> 42|"}, "angle", "4[0]", "2", "42|", -1},
    {{"angle [45] + 9 -> 9|"}, "angle", "[45]", "9", "9|", -1},
    // Nothing selected: the candidate is as if typed at the end.
    {{"angle |4 + 5 -> 45|"}, "angle", "|4", "5", "45|", 6},
    {{"angle |45 + 9 -> 9|45"}, "angle", "|45", "9", "9|45", -1},
    // The spacings.
    {{"spacing [350] + 1 -> 1[000]"}, "spacing", "[350]", "1", "1[000]", 10},
    {{"spacing 1[000] + 5 -> 15[00]"}, "spacing", "1[000]", "5", "15[00]", 15},
    {{"spacing |1 + 3 -> 13[00]"}, "spacing", "|1", "3", "13[00]", 13},
    // Part selected: the text after the selected part drops out of the candidate.
    {{"spacing 1[23]4 + 5 -> 15[00]"}, "spacing", "1[23]4", "5", "15[00]", 15},
    {{"spacing 1[2]34 + 9 -> 19|34"}, "spacing", "1[2]34", "9", "19|34", -1},
    // The caret at the start of the selection changes nothing.
    {{"angle |[30] + 4 -> 4[0]"}, "angle", "|[30]", "4", "4[0]", 5},
    // Letter case is ignored in the match; what was typed stays as typed.
    {{"letters | + a -> a[bc]"}, "letters", "|", "a", "a[bc]", 0},
    {{"letters | + A -> A[bc]"}, "letters", "|", "A", "A[bc]", 0},
    {{"letters a[bc] + B -> aB[c]"}, "letters", "a[bc]", "B", "aB[c]", 0},
    {{"letters ab[c] + d -> abd|"}, "letters", "ab[c]", "d", "abd|", 1},
    {{"empty | + 1 -> 1|"}, "empty", "|", "1", "1|", -1},
    // A character outside the basic plane is two units, typed as one.
    {{"angle [30] + emoji -> emoji|"}, "angle", "[30]", "😀", "😀|", -1},
    {{"angle 3|0 + Cyrillic -> 3я|0"}, "angle", "3|0", "я", "3я|0", -1},
};

class TypeCharacterTest : public testing::TestWithParam<TypingRow> {};

TEST_P(TypeCharacterTest, CompletesOrTypes) {
    const TypingRow& row = GetParam();
    const test::MarkedText before = test::Unmark(rules::Utf16(row.before));
    const rules::TypingOutcome outcome =
        rules::TypeCharacter({before.text, before.selectionStart, before.selectionLength, before.cursor},
                             rules::Utf16(row.typed), List(row.list));
    const int caret = outcome.selectionStart + outcome.selectionLength;
    EXPECT_EQ(rules::Utf8(test::Mark(outcome.text, outcome.selectionStart, outcome.selectionLength, caret)),
              row.after);
    EXPECT_EQ(outcome.itemIndex, row.itemIndex);
    EXPECT_EQ(outcome.completed, row.itemIndex >= 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, TypeCharacterTest, testing::ValuesIn(kTypingRows), test::RowName);

} // namespace
