// The list position and the change events of a drop-down box, gesture by
// gesture. Each row starts from a text in the caret notation with no entry
// selected, makes its gestures, and states the field afterwards, ItemIndex,
// and every change event as "text@ItemIndex" as the handler would see it.
// The field stands in for a toolkit's: it deletes on Backspace itself and
// shows what the rules give.

#include "caret_notation.h"
#include "rules/combo_box_rules.h"
#include "rules/utf16.h"
#include "item_lists.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> List(const std::string& name) { return test::ItemList(name); }

enum class Gesture { Type, Backspace, Choose, Edit, Step, StepFrom, NewList };

struct Move {
    Gesture gesture;
    const char* typed = "";       // Type: the character; Edit: the text the user leaves
    int position = -1;            // Choose: the entry; StepFrom: the highlighted one
    rules::ArrowKey key = rules::ArrowKey::Down;
};

struct Row : test::Tagged {
    const char* list;
    const char* start;
    std::vector<Move> moves;
    const char* field;
    int itemIndex;
    const char* changes;
};

using G = Gesture;
using rules::ArrowKey;

const Row kRows[] = {
    {{"angle [30] type 4 -> 4[0] @5"}, "angle", "[30]", {{G::Type, "4"}}, "4[0]", 5, "40@5"},
    {{"angle [30] type 4 5 -> 45| @6"}, "angle", "[30]", {{G::Type, "4"}, {G::Type, "5"}}, "45|", 6, "40@5 45@6"},
    {{"angle [30] type 4 2 -> 42| @-1"}, "angle", "[30]", {{G::Type, "4"}, {G::Type, "2"}}, "42|", -1, "40@5 42@-1"},
    {{"angle [30] type 9 -> 9| @-1"}, "angle", "[30]", {{G::Type, "9"}}, "9|", -1, "9@-1"},
    // Completed to the entry already selected: no change event.
    {{"load [1.1] type 1 . -> 1.[1] @0, one change"}, "load", "[1.1]", {{G::Type, "1"}, {G::Type, "."}}, "1.[1]", 0,
     "1.1@0"},
    // Backspace clears the position and always raises the event.
    {{"load [1.1] type 1, Backspace -> 1| @-1"}, "load", "[1.1]", {{G::Type, "1"}, {G::Backspace}}, "1|", -1,
     "1.1@0 1@-1"},
    {{"angle |30 Backspace deletes nothing, still a change"}, "angle", "|30", {{G::Backspace}}, "|30", -1, "30@-1"},
    // "1,15" typed without a pause under a comma separator.
    {{"load [1,1] type 1 , 1 5 -> 1,15| @-1"}, "load", "[1,1]",
     {{G::Type, "1"}, {G::Type, ","}, {G::Type, "1"}, {G::Type, "5"}}, "1,15|", -1,
     "1.1@0 1,@-1 1,1@-1 1,15@-1"},
    // A choice shows the entry whole and selected, then raises the event.
    {{"angle 30 choose 6 -> [45] @6"}, "angle", "30", {{G::Choose, "", 6}}, "[45]", 6, "45@6"},
    {{"angle 30 choose 6 twice: two changes"}, "angle", "30", {{G::Choose, "", 6}, {G::Choose, "", 6}}, "[45]", 6,
     "45@6 45@6"},
    // Another edit by the user: the position goes, the event runs.
    {{"angle 30 choose 6, paste 4 -> 4| @-1"}, "angle", "30", {{G::Choose, "", 6}, {G::Edit, "4"}}, "4|", -1,
     "45@6 4@-1"},
    // Arrow steps with the list closed. With no entry selected the first key
    // chooses the row the list stands on: the first at the start.
    {{"angle 30 Down -> [15] @0"}, "angle", "30", {{G::Step, "", -1, ArrowKey::Down}}, "[15]", 0, "15@0"},
    {{"angle 30 Down Down -> [20] @1"}, "angle", "30",
     {{G::Step, "", -1, ArrowKey::Down}, {G::Step, "", -1, ArrowKey::Down}}, "[20]", 1, "15@0 20@1"},
    {{"angle 30 Up Up -> [15] @0"}, "angle", "30", {{G::Step, "", -1, ArrowKey::Up}, {G::Step, "", -1, ArrowKey::Up}},
     "[15]", 0, "15@0"},
    {{"angle 30 PageDown PageDown -> [55] @8"}, "angle", "30",
     {{G::Step, "", -1, ArrowKey::PageDown}, {G::Step, "", -1, ArrowKey::PageDown}}, "[55]", 8, "15@0 55@8"},
    // After the user's edit, the first entry the text begins, or the first row.
    {{"angle [30] type 4 2, Up Up -> [15] @0"}, "angle", "[30]",
     {{G::Type, "4"}, {G::Type, "2"}, {G::Step, "", -1, ArrowKey::Up}, {G::Step, "", -1, ArrowKey::Up}}, "[15]", 0,
     "40@5 42@-1 15@0"},
    {{"angle [30] type 4, Backspace, Down -> [40] @5"}, "angle", "[30]",
     {{G::Type, "4"}, {G::Backspace}, {G::Step, "", -1, ArrowKey::Down}}, "[40]", 5, "40@5 4@-1 40@5"},
    {{"angle 30| Backspace, Up -> [30] @3"}, "angle", "30|", {{G::Backspace}, {G::Step, "", -1, ArrowKey::Up}},
     "[30]", 3, "3@-1 30@3"},
    {{"angle 30, Delete leaves 0, Down -> [15] @0"}, "angle", "30",
     {{G::Edit, "|0"}, {G::Step, "", -1, ArrowKey::Down}}, "[15]", 0, "0@-1 15@0"},
    {{"angle 30, paste 5, PageUp -> [50] @7"}, "angle", "30", {{G::Edit, "5|"}, {G::Step, "", -1, ArrowKey::PageUp}},
     "[50]", 7, "5@-1 50@7"},
    {{"angle [30] Backspace to empty, Down -> [15] @0"}, "angle", "[30]",
     {{G::Backspace}, {G::Step, "", -1, ArrowKey::Down}}, "[15]", 0, "@-1 15@0"},
    {{"angle 30 choose 6, new list, Down -> [15] @0"}, "angle", "30",
     {{G::Choose, "", 6}, {G::NewList}, {G::Step, "", -1, ArrowKey::Down}}, "[15]", 0, "45@6 15@0"},
    {{"angle 55 choose 8, Down: nothing"}, "angle", "55", {{G::Choose, "", 8}, {G::Step, "", -1, ArrowKey::Down}},
     "[55]", 8, "55@8"},
    {{"angle 42 PageUp -> [15] @0"}, "angle", "42", {{G::Step, "", -1, ArrowKey::PageUp}}, "[15]", 0, "15@0"},
    // In the open list, from the highlighted entry.
    {{"angle 30 highlighted 1, Down -> [25] @2"}, "angle", "30", {{G::StepFrom, "", 1, ArrowKey::Down}}, "[25]", 2,
     "25@2"},
    {{"angle 30 choose 6, nothing highlighted, Down -> [50] @7"}, "angle", "30",
     {{G::Choose, "", 6}, {G::StepFrom, "", -1, ArrowKey::Down}}, "[50]", 7, "45@6 50@7"},
    {{"angle [30] type 4 2, nothing highlighted, Down -> [15] @0"}, "angle", "[30]",
     {{G::Type, "4"}, {G::Type, "2"}, {G::StepFrom, "", -1, ArrowKey::Down}}, "[15]", 0, "40@5 42@-1 15@0"},
    // A new list: no position, no event.
    {{"angle 30 choose 6, new list -> [45] @-1, no change for it"}, "angle", "30",
     {{G::Choose, "", 6}, {G::NewList}}, "[45]", -1, "45@6"},
};

class ComboBoxRulesTest : public testing::TestWithParam<Row> {};

TEST_P(ComboBoxRulesTest, FollowsTheGesturesOnly) {
    const Row& row = GetParam();
    rules::ComboBoxRules box(List(row.list));
    test::MarkedText field = test::Unmark(rules::Utf16(row.start));
    std::string changes;
    const auto show = [&](const rules::Reaction& reaction) {
        if (reaction.field) {
            field.text = reaction.field->text;
            field.selectionStart = reaction.field->selectionStart;
            field.selectionLength = reaction.field->selectionLength;
            field.cursor = field.selectionStart + field.selectionLength;
        }
        if (reaction.change)
            changes += (changes.empty() ? "" : " ") + rules::Utf8(field.text) + "@" + std::to_string(box.ItemIndex());
    };
    for (const Move& move : row.moves) {
        switch (move.gesture) {
        case G::Type:
            show(box.Type({field.text, field.selectionStart, field.selectionLength, field.cursor},
                          rules::Utf16(move.typed)));
            break;
        case G::Backspace:
            if (field.selectionLength > 0) {
                field.text.erase(std::size_t(field.selectionStart), std::size_t(field.selectionLength));
                field.cursor = field.selectionStart;
            } else if (field.cursor > 0) {
                field.text.erase(std::size_t(--field.cursor), 1);
            }
            field.selectionStart = field.cursor;
            field.selectionLength = 0;
            show(box.Backspace(field.text));
            break;
        case G::Choose: show(box.Choose(move.position)); break;
        case G::Edit:
            field = test::Unmark(rules::Utf16(move.typed));
            show(box.Edited(field.text));
            break;
        case G::Step: show(box.Step(move.key)); break;
        case G::StepFrom: show(box.StepFrom(move.position, move.key)); break;
        case G::NewList: box.SetItems(List(row.list)); break;
        }
    }
    EXPECT_EQ(rules::Utf8(test::Mark(field)), row.field);
    EXPECT_EQ(box.ItemIndex(), row.itemIndex);
    EXPECT_EQ(changes, row.changes);
}

INSTANTIATE_TEST_SUITE_P(Rows, ComboBoxRulesTest, testing::ValuesIn(kRows), test::RowName);

TEST(ComboBoxRulesTest, StartsWithNoPosition) {
    const rules::ComboBoxRules box(List("angle"));
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Items().size(), 9u);
}

// The entry the list highlights as it opens: the one at ItemIndex, or else
// the one equal to the text.
struct HighlightRow : test::Tagged {
    int chosen; // chosen before the list opens; -1: nothing chosen
    const char16_t* text;
    int highlighted;
};

const HighlightRow kHighlights[] = {
    {{"nothing chosen, \"30\" -> 3"}, -1, u"30", 3},
    {{"nothing chosen, \"15\" -> 0"}, -1, u"15", 0},
    {{"nothing chosen, \"55\" -> 8"}, -1, u"55", 8},
    {{"nothing chosen, \"42\" -> none"}, -1, u"42", -1},
    {{"nothing chosen, \"\" -> none"}, -1, u"", -1},
    {{"\"45\" chosen, then typed over with \"30\" -> 6"}, 6, u"30", 6},
    {{"\"15\" chosen, \"15\" -> 0"}, 0, u"15", 0},
};

class HighlightTest : public testing::TestWithParam<HighlightRow> {};

TEST_P(HighlightTest, OnOpening) {
    rules::ComboBoxRules box(List("angle"));
    box.Choose(GetParam().chosen);
    EXPECT_EQ(box.Highlighted(GetParam().text), GetParam().highlighted);
}

INSTANTIATE_TEST_SUITE_P(Rows, HighlightTest, testing::ValuesIn(kHighlights), test::RowName);

TEST(HighlightTest, LettersWithoutRegardToCase) {
    const rules::ComboBoxRules box(List("letters"));
    EXPECT_EQ(box.Highlighted(u"ABD"), 1);
    EXPECT_EQ(box.Highlighted(u"abc"), 0);
}

TEST(ComboBoxRulesTest, ChoosingOutsideTheListDoesNothing) {
    rules::ComboBoxRules box(List("angle"));
    EXPECT_EQ(box.Choose(9), rules::Reaction{});
    EXPECT_EQ(box.Choose(-1), rules::Reaction{});
    EXPECT_EQ(box.ItemIndex(), -1);
}

} // namespace
