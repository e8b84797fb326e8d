// The Win32 window's drop-down boxes as a user types into them and opens
// their lists: the text, its caret, the list position and the change events
// they raise, seen through the angle box (its change recomputes g) and the
// load-factor box (its change rewrites the text half a second later).
// Texts in the caret notation of caret_notation.h.

#include "calc/batten_weight.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "rules/utf16.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TypingRow : test::Tagged {
    const char* keys; // characters, and "\b" for Backspace
    const char* field;
    int itemIndex;
    double cosAlpha;
};

// In the angle box, its whole text "30" selected.
const TypingRow kAngleRows[] = {
    {{"4 -> 4[0] @5, cos 0.766"}, "4", "4[0]", 5, 0.766},
    {{"4 5 -> 45| @6, cos 0.707"}, "45", "45|", 6, 0.707},
    {{"4 2 -> 42| @-1, cos kept 0.766"}, "42", "42|", -1, 0.766},
    {{"9 -> 9| @-1, cos kept 0.866"}, "9", "9|", -1, 0.866},
    {{"4 Backspace -> 4| @-1"}, "4\b", "4|", -1, 0.766},
    {{"5 5 -> 55| @8, cos 0.574"}, "55", "55|", 8, 0.574},
};

class AngleTypingTest : public testing::TestWithParam<TypingRow> {};

TEST_P(AngleTypingTest, CompletesAndSetsThePosition) {
    const TypingRow& row = GetParam();
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
    ASSERT_EQ(test::Marked(fixture.Form().ComboBox6->EditHandle()), "[30]");
    for (const char* c = row.keys; *c; ++c) {
        if (*c == '\b')
            test::Press(VK_BACK);
        else
            test::Type(rules::Utf16(std::string(1, *c)));
    }
    EXPECT_EQ(test::Marked(fixture.Form().ComboBox6->EditHandle()), row.field);
    EXPECT_EQ(fixture.Form().ComboBox6->ItemIndex(), row.itemIndex);
    EXPECT_EQ(calc::CosAlpha, row.cosAlpha);
    // Each change armed the delay: g comes 500 ms after the first, from "0".
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("Edit2"), "0.0");
}

INSTANTIATE_TEST_SUITE_P(Rows, AngleTypingTest, testing::ValuesIn(kAngleRows), test::RowName);

struct StepRow : test::Tagged {
    WORD key;
    bool open;
    const char* field;
    int itemIndex;
};

// From "30" with no position, the angle box's keys with its list closed or
// open. Closed, the first key chooses the row the list stands on, the first
// while the text is the program's; open, it steps from the highlighted "30".
const StepRow kStepRows[] = {
    {{"closed Down -> [15] @0"}, VK_DOWN, false, "[15]", 0},
    {{"closed Up -> [15] @0"}, VK_UP, false, "[15]", 0},
    {{"closed PageDown -> [15] @0"}, VK_NEXT, false, "[15]", 0},
    {{"closed PageUp -> [15] @0"}, VK_PRIOR, false, "[15]", 0},
    {{"open Down -> [35] @4"}, VK_DOWN, true, "[35]", 4},
    {{"open PageDown -> [55] @8"}, VK_NEXT, true, "[55]", 8},
};

class AngleStepTest : public testing::TestWithParam<StepRow> {};

TEST_P(AngleStepTest, ChoosesAtOnce) {
    const StepRow& row = GetParam();
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
    HWND box = fixture.Control("ComboBox6");
    if (row.open) {
        test::Press(VK_F4);
        ASSERT_TRUE(test::PumpUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    }
    test::Press(row.key);
    EXPECT_EQ(test::Marked(fixture.Form().ComboBox6->EditHandle()), row.field);
    EXPECT_EQ(fixture.Form().ComboBox6->ItemIndex(), row.itemIndex);
    EXPECT_EQ(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0, row.open);
    if (row.open) {
        test::Press(VK_ESCAPE);
        EXPECT_TRUE(test::PumpUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
        // Closing chooses nothing more.
        EXPECT_EQ(fixture.Form().ComboBox6->ItemIndex(), row.itemIndex);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, AngleStepTest, testing::ValuesIn(kStepRows), test::RowName);

struct EditThenStepRow : test::Tagged {
    const char16_t* typed; // over the whole text; "" types nothing
    std::vector<WORD> keys;
    const char* field;
    int itemIndex;
};

// After the user's edit with no position left, the first key chooses the
// first entry the text begins, or the first row when it begins none.
const EditThenStepRow kEditThenStepRows[] = {
    {{"4, Backspace, Down -> [40] @5"}, u"4", {VK_BACK, VK_DOWN}, "[40]", 5},
    {{"4, Backspace, PageUp -> [40] @5"}, u"4", {VK_BACK, VK_PRIOR}, "[40]", 5},
    {{"42, Up, Up -> [15] @0"}, u"42", {VK_UP, VK_UP}, "[15]", 0},
    {{"42, Down, Down -> [20] @1"}, u"42", {VK_DOWN, VK_DOWN}, "[20]", 1},
    {{"End, Backspace, Up -> [30] @3"}, u"", {VK_END, VK_BACK, VK_UP}, "[30]", 3},
    {{"Home, Delete, Down -> [15] @0"}, u"", {VK_HOME, VK_DELETE, VK_DOWN}, "[15]", 0},
    {{"45, Home, Delete, Down -> [50] @7"}, u"45", {VK_HOME, VK_DELETE, VK_DOWN}, "[50]", 7},
    // Open, the list highlights the first entry the text begins, and the
    // first key steps from it; with none highlighted, as closed.
    {{"4, Backspace, F4, Down -> [45] @6"}, u"4", {VK_BACK, VK_F4, VK_DOWN}, "[45]", 6},
    {{"42, F4, Down -> [15] @0"}, u"42", {VK_F4, VK_DOWN}, "[15]", 0},
    {{"42, F4, Up -> [15] @0"}, u"42", {VK_F4, VK_UP}, "[15]", 0},
};

class EditThenStepTest : public testing::TestWithParam<EditThenStepRow> {};

TEST_P(EditThenStepTest, TheFirstKeyChoosesTheListsRow) {
    const EditThenStepRow& row = GetParam();
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
    if (*row.typed)
        test::Type(row.typed);
    HWND box = fixture.Control("ComboBox6");
    for (const WORD key : row.keys) {
        test::Press(key);
        if (key == VK_F4) {
            ASSERT_TRUE(test::PumpUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
        }
    }
    EXPECT_EQ(test::Marked(fixture.Form().ComboBox6->EditHandle()), row.field);
    EXPECT_EQ(fixture.Form().ComboBox6->ItemIndex(), row.itemIndex);
}

INSTANTIATE_TEST_SUITE_P(Rows, EditThenStepTest, testing::ValuesIn(kEditThenStepRows), test::RowName);

// A click on an entry of the open list chooses it; the load factor's stored
// text is rewritten into the locale's form half a second later.
TEST(ListClickTest, ChoosesTheEntryAndTheRewriteFollows) {
    test::Win32WindowFixture fixture(',');
    ASSERT_TRUE(fixture.ChooseFromList("ComboBox4", 2));
    EXPECT_EQ(fixture.Text("ComboBox4"), "1.3");
    EXPECT_EQ(fixture.Form().ComboBox4->ItemIndex(), 2);
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("ComboBox4"), "1,3");
}

} // namespace
