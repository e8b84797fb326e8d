// Which entry an arrow or page key chooses, and which keys step a closed box.

#include "rules/arrow_step.h"
#include "rules/utf16.h"
#include "item_lists.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> List(const std::string& name) { return test::ItemList(name); }

using rules::ArrowKey;

struct StepRow : test::Tagged {
    const char* list;
    int itemIndex;
    int listRow; // the row the list stands on
    ArrowKey key;
    int chosen;
};

// The rows with no entry selected are those seen in the platform's own
// drop-down box with the angle list: the first key chooses the list's row.
const StepRow kStepRows[] = {
    {{"angle 3 Down -> 4"}, "angle", 3, 0, ArrowKey::Down, 4},
    {{"angle 3 Up -> 2"}, "angle", 3, 0, ArrowKey::Up, 2},
    {{"angle 3, row 7, Down -> 4"}, "angle", 3, 7, ArrowKey::Down, 4},
    {{"angle 8 Down -> none"}, "angle", 8, 8, ArrowKey::Down, -1},
    {{"angle 0 Up -> none"}, "angle", 0, 0, ArrowKey::Up, -1},
    // The start text, set by the program: the list stands on its first row.
    {{"angle -1 row 0 Down -> 0"}, "angle", -1, 0, ArrowKey::Down, 0},
    {{"angle -1 row 0 Up -> 0"}, "angle", -1, 0, ArrowKey::Up, 0},
    {{"angle -1 row 0 PageDown -> 0"}, "angle", -1, 0, ArrowKey::PageDown, 0},
    {{"angle -1 row 0 PageUp -> 0"}, "angle", -1, 0, ArrowKey::PageUp, 0},
    // "4" typed, or left by Backspace: the row of "40".
    {{"angle -1 row 5 Down -> 5"}, "angle", -1, 5, ArrowKey::Down, 5},
    {{"angle -1 row 5 Up -> 5"}, "angle", -1, 5, ArrowKey::Up, 5},
    {{"angle -1 row 5 PageDown -> 5"}, "angle", -1, 5, ArrowKey::PageDown, 5},
    {{"angle -1 row 5 PageUp -> 5"}, "angle", -1, 5, ArrowKey::PageUp, 5},
    // "3" or "30": the row of "30", not the entry after it.
    {{"angle -1 row 3 Down -> 3"}, "angle", -1, 3, ArrowKey::Down, 3},
    {{"angle -1 row 3 Up -> 3"}, "angle", -1, 3, ArrowKey::Up, 3},
    {{"angle -1 row 8 Down -> 8"}, "angle", -1, 8, ArrowKey::Down, 8},
    {{"angle -1 row 8 PageUp -> 8"}, "angle", -1, 8, ArrowKey::PageUp, 8},
    {{"angle -1 row 9, outside, Down -> 0"}, "angle", -1, 9, ArrowKey::Down, 0},
    {{"angle -1 row -1, outside, Up -> 0"}, "angle", -1, -1, ArrowKey::Up, 0},
    {{"load -1 row 3 Down -> 3"}, "load", -1, 3, ArrowKey::Down, 3},
    {{"empty -1 row 0 Down -> none"}, "empty", -1, 0, ArrowKey::Down, -1},
    {{"empty -1 row 0 Up -> none"}, "empty", -1, 0, ArrowKey::Up, -1},
    {{"empty -1 row 0 PageDown -> none"}, "empty", -1, 0, ArrowKey::PageDown, -1},
    // From a selected entry a page is the whole list.
    {{"angle 3 PageDown -> 8"}, "angle", 3, 3, ArrowKey::PageDown, 8},
    {{"angle 3 PageUp -> 0"}, "angle", 3, 3, ArrowKey::PageUp, 0},
    {{"angle 8 PageDown -> none"}, "angle", 8, 8, ArrowKey::PageDown, -1},
    {{"angle 0 PageUp -> none"}, "angle", 0, 0, ArrowKey::PageUp, -1},
    {{"angle 0 PageDown -> 8"}, "angle", 0, 0, ArrowKey::PageDown, 8},
    {{"angle 8 PageUp -> 0"}, "angle", 8, 8, ArrowKey::PageUp, 0},
};

class ArrowStepTest : public testing::TestWithParam<StepRow> {};

TEST_P(ArrowStepTest, ChoosesTheEntry) {
    const StepRow& row = GetParam();
    EXPECT_EQ(rules::ArrowStep(row.itemIndex, row.listRow, List(row.list), row.key), row.chosen);
}

INSTANTIATE_TEST_SUITE_P(Rows, ArrowStepTest, testing::ValuesIn(kStepRows), test::RowName);

struct RowAfterEditRow : test::Tagged {
    const char* list;
    const char* text;
    int row;
};

// The row the platform's list stood on after each text was typed, or left
// by Backspace or Delete, with no entry selected.
const RowAfterEditRow kRowAfterEditRows[] = {
    {{"angle \"4\" -> 5"}, "angle", "4", 5},
    {{"angle \"3\" -> 3"}, "angle", "3", 3},
    {{"angle \"30\" -> 3"}, "angle", "30", 3},
    {{"angle \"5\" -> 7"}, "angle", "5", 7},
    {{"angle \"55\" -> 8"}, "angle", "55", 8},
    {{"angle \"42\" -> 0"}, "angle", "42", 0},
    {{"angle \"0\" -> 0"}, "angle", "0", 0},
    {{"angle \"\" -> 0"}, "angle", "", 0},
    {{"angle \"300\" -> 0"}, "angle", "300", 0},
    {{"load \"1\" -> 0, the first it begins"}, "load", "1", 0},
    {{"load \"1.3\" -> 2"}, "load", "1.3", 2},
    {{"load \"1,1\" -> 0"}, "load", "1,1", 0},
    {{"spacing \"1\" -> 10"}, "spacing", "1", 10},
    {{"letters \"AB\" -> 0"}, "letters", "AB", 0},
    {{"letters \"ABD\" -> 1"}, "letters", "ABD", 1},
    {{"empty \"1\" -> 0"}, "empty", "1", 0},
};

class ListRowAfterEditTest : public testing::TestWithParam<RowAfterEditRow> {};

TEST_P(ListRowAfterEditTest, TheFirstEntryTheTextBegins) {
    const RowAfterEditRow& row = GetParam();
    EXPECT_EQ(rules::ListRowAfterEdit(rules::Utf16(row.text), List(row.list)), row.row);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListRowAfterEditTest, testing::ValuesIn(kRowAfterEditRows), test::RowName);

struct OpenRow : test::Tagged {
    const char* list;
    int itemIndex;
    const char* text;
    int row;
};

// What the platform's open list highlighted, with the text as it stood.
const OpenRow kOpenRows[] = {
    {{"angle 5 \"whatever\" -> 5"}, "angle", 5, "whatever", 5},
    {{"angle 3 \"\" -> 3"}, "angle", 3, "", 3},
    {{"angle -1 \"30\" -> 3"}, "angle", -1, "30", 3},
    {{"angle -1 \"4\" -> 5"}, "angle", -1, "4", 5},
    {{"angle -1 \"3\" -> 3"}, "angle", -1, "3", 3},
    {{"angle -1 \"42\" -> none"}, "angle", -1, "42", -1},
    {{"angle -1 \"\" -> none"}, "angle", -1, "", -1},
    {{"load -1 \"1\" -> 0"}, "load", -1, "1", 0},
    {{"load -1 \"1,1\" -> none"}, "load", -1, "1,1", -1},
    {{"letters -1 \"ABD\" -> 1"}, "letters", -1, "ABD", 1},
    {{"angle 9, outside, \"42\" -> none"}, "angle", 9, "42", -1},
    {{"empty -1 \"1\" -> none"}, "empty", -1, "1", -1},
};

class OpenListRowTest : public testing::TestWithParam<OpenRow> {};

TEST_P(OpenListRowTest, ThePositionOrTheFirstEntryTheTextBegins) {
    const OpenRow& row = GetParam();
    EXPECT_EQ(rules::OpenListRow(row.itemIndex, rules::Utf16(row.text), List(row.list)), row.row);
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenListRowTest, testing::ValuesIn(kOpenRows), test::RowName);

using rules::Key;

struct ClosedRow : test::Tagged {
    rules::KeyPress press;
    bool steps;
    ArrowKey step;
};

const ClosedRow kClosedRows[] = {
    {{"Down"}, {Key::Down, {}}, true, ArrowKey::Down},
    {{"Up"}, {Key::Up, {}}, true, ArrowKey::Up},
    {{"PageDown"}, {Key::PageDown, {}}, true, ArrowKey::PageDown},
    {{"PageUp"}, {Key::PageUp, {}}, true, ArrowKey::PageUp},
    {{"Shift+Down"}, {Key::Down, {.shift = true}}, true, ArrowKey::Down},
    {{"keypad Down"}, {Key::Down, {.keypad = true}}, true, ArrowKey::Down},
    {{"Alt+Down opens, no step"}, {Key::Down, {.alt = true}}, false, ArrowKey::Down},
    {{"Ctrl+Up"}, {Key::Up, {.control = true}}, false, ArrowKey::Up},
    {{"Meta+PageDown"}, {Key::PageDown, {.meta = true}}, false, ArrowKey::PageDown},
    {{"Enter"}, {Key::Enter, {}}, false, ArrowKey::Down},
};

class ClosedBoxStepTest : public testing::TestWithParam<ClosedRow> {};

TEST_P(ClosedBoxStepTest, ArrowsAndPagesWithoutCommandModifiers) {
    const ClosedRow& row = GetParam();
    const auto step = rules::StepInClosedBox(row.press);
    ASSERT_EQ(step.has_value(), row.steps);
    if (row.steps) {
        EXPECT_EQ(*step, row.step);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ClosedBoxStepTest, testing::ValuesIn(kClosedRows), test::RowName);

} // namespace
