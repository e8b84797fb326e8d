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
    const char* text;
    ArrowKey key;
    int chosen;
};

const StepRow kStepRows[] = {
    {{"angle 3 \"30\" Down -> 4"}, "angle", 3, "30", ArrowKey::Down, 4},
    {{"angle 3 \"30\" Up -> 2"}, "angle", 3, "30", ArrowKey::Up, 2},
    {{"angle 3 \"whatever\" Down -> 4"}, "angle", 3, "whatever", ArrowKey::Down, 4},
    {{"angle 8 \"55\" Down -> none"}, "angle", 8, "55", ArrowKey::Down, -1},
    {{"angle 0 \"15\" Up -> none"}, "angle", 0, "15", ArrowKey::Up, -1},
    {{"angle -1 \"30\" Down -> 4"}, "angle", -1, "30", ArrowKey::Down, 4},
    {{"angle -1 \"30\" Up -> 2"}, "angle", -1, "30", ArrowKey::Up, 2},
    {{"angle -1 \"55\" Down -> 8"}, "angle", -1, "55", ArrowKey::Down, 8},
    {{"angle -1 \"15\" Up -> 0"}, "angle", -1, "15", ArrowKey::Up, 0},
    {{"angle -1 \"42\" Down -> 0"}, "angle", -1, "42", ArrowKey::Down, 0},
    {{"angle -1 \"42\" Up -> 8"}, "angle", -1, "42", ArrowKey::Up, 8},
    {{"angle -1 \"\" Down -> 0"}, "angle", -1, "", ArrowKey::Down, 0},
    {{"load -1 \"1,1\" Down -> 0"}, "load", -1, "1,1", ArrowKey::Down, 0},
    {{"load -1 \"1.1\" Down -> 1"}, "load", -1, "1.1", ArrowKey::Down, 1},
    {{"load -1 \"1\" Up -> 2"}, "load", -1, "1", ArrowKey::Up, 2},
    {{"letters -1 \"ABD\" Up -> 0"}, "letters", -1, "ABD", ArrowKey::Up, 0},
    {{"empty -1 \"1\" Down -> none"}, "empty", -1, "1", ArrowKey::Down, -1},
    {{"empty -1 \"1\" Up -> none"}, "empty", -1, "1", ArrowKey::Up, -1},
    // A page is the whole list.
    {{"angle 3 \"30\" PageDown -> 8"}, "angle", 3, "30", ArrowKey::PageDown, 8},
    {{"angle 3 \"30\" PageUp -> 0"}, "angle", 3, "30", ArrowKey::PageUp, 0},
    {{"angle 8 \"55\" PageDown -> none"}, "angle", 8, "55", ArrowKey::PageDown, -1},
    {{"angle 0 \"15\" PageUp -> none"}, "angle", 0, "15", ArrowKey::PageUp, -1},
    {{"angle 8 \"55\" PageUp -> 0"}, "angle", 8, "55", ArrowKey::PageUp, 0},
    {{"angle -1 \"55\" PageDown -> 8"}, "angle", -1, "55", ArrowKey::PageDown, 8},
    {{"angle -1 \"42\" PageDown -> 8"}, "angle", -1, "42", ArrowKey::PageDown, 8},
    {{"angle -1 \"42\" PageUp -> 0"}, "angle", -1, "42", ArrowKey::PageUp, 0},
    {{"load -1 \"1,1\" PageDown -> 3"}, "load", -1, "1,1", ArrowKey::PageDown, 3},
    {{"empty -1 \"1\" PageDown -> none"}, "empty", -1, "1", ArrowKey::PageDown, -1},
};

class ArrowStepTest : public testing::TestWithParam<StepRow> {};

TEST_P(ArrowStepTest, ChoosesTheEntry) {
    const StepRow& row = GetParam();
    EXPECT_EQ(rules::ArrowStep(row.itemIndex, rules::Utf16(row.text), List(row.list), row.key), row.chosen);
}

INSTANTIATE_TEST_SUITE_P(Rows, ArrowStepTest, testing::ValuesIn(kStepRows), test::RowName);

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
