// The Win32 window's drop-down boxes by their lists and the wheel: a click on
// the first, a middle and the last entry of each list, several steps in an
// open list, the wheel both ways over a box, and the box's own list position
// (CB_GETCURSEL), which screen readers and other programs read, after every
// gesture that sets or clears the position the handlers see. Each gesture
// raises the box's change event once, or not at all where it changes
// nothing; the delays' work comes 500 ms later, on the test clock.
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

win32::TComboBox& BoxOf(test::Win32WindowFixture& fixture, const std::string& name) {
    win32::TForm1& form = fixture.Form();
    win32::TComboBox* const boxes[] = {form.ComboBox1.get(), form.ComboBox2.get(), form.ComboBox3.get(),
                                       form.ComboBox4.get(), form.ComboBox5.get(), form.ComboBox6.get()};
    return *boxes[name.back() - '1'];
}

// Counts the change events a box raises, each passed on to the window's handler.
class ChangeCount {
public:
    explicit ChangeCount(win32::TComboBox& box) : box_(box), handler_(box.Change) {
        box.Change = [this] {
            ++count_;
            if (handler_)
                handler_();
        };
    }
    ~ChangeCount() { box_.Change = handler_; }
    ChangeCount(const ChangeCount&) = delete;
    ChangeCount& operator=(const ChangeCount&) = delete;
    int operator()() const { return count_; }

private:
    win32::TComboBox& box_;
    std::function<void()> handler_;
    int count_ = 0;
};

int NativePosition(HWND box) { return int(SendMessageW(box, CB_GETCURSEL, 0, 0)); }
int Highlighted(win32::TComboBox& box) { return int(SendMessageW(box.ListHandle(), LB_GETCURSEL, 0, 0)); }
bool Open(HWND box) { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }

struct ClickRow : test::Tagged {
    const char* name;
    int index;
    const char* text;
    const char* settled; // the box's text 500 ms later
    const char* g;       // Edit2 500 ms later, after "Расчет" showed 5,8
};

// Under a decimal comma: the load factor's stored text is rewritten into
// the locale's form, and the angle's cosine divides the g1 of "Расчет",
// 5,0: 5,0 / 0,966 = 5,18; / 0,819 = 6,11; / 0,574 = 8,71.
const ClickRow kClicks[] = {
    {{"ComboBox1 first 32"}, "ComboBox1", 0, "32", "32", "5,8"},
    {{"ComboBox1 middle 100"}, "ComboBox1", 6, "100", "100", "5,8"},
    {{"ComboBox1 last 275"}, "ComboBox1", 12, "275", "275", "5,8"},
    {{"ComboBox2 first 32"}, "ComboBox2", 0, "32", "32", "5,8"},
    {{"ComboBox2 middle 100"}, "ComboBox2", 6, "100", "100", "5,8"},
    {{"ComboBox2 last 275"}, "ComboBox2", 12, "275", "275", "5,8"},
    {{"ComboBox3 first 500"}, "ComboBox3", 0, "500", "500", "5,8"},
    {{"ComboBox3 last 600"}, "ComboBox3", 1, "600", "600", "5,8"},
    {{"ComboBox4 first 1.1 -> 1,1"}, "ComboBox4", 0, "1.1", "1,1", "5,8"},
    {{"ComboBox4 middle 1.3 -> 1,3"}, "ComboBox4", 2, "1.3", "1,3", "5,8"},
    {{"ComboBox4 last 1 -> 1"}, "ComboBox4", 3, "1", "1", "5,8"},
    {{"ComboBox5 first 250"}, "ComboBox5", 0, "250", "250", "5,8"},
    {{"ComboBox5 middle 800"}, "ComboBox5", 8, "800", "800", "5,8"},
    {{"ComboBox5 last 2000"}, "ComboBox5", 16, "2000", "2000", "5,8"},
    {{"ComboBox6 first 15 -> g 5,2"}, "ComboBox6", 0, "15", "15", "5,2"},
    {{"ComboBox6 middle 35 -> g 6,1"}, "ComboBox6", 4, "35", "35", "6,1"},
    {{"ComboBox6 last 55 -> g 8,7"}, "ComboBox6", 8, "55", "55", "8,7"},
};

class ListClickTest : public testing::TestWithParam<ClickRow> {};

TEST_P(ListClickTest, TextPositionOneChangeAndTheDelaysWork) {
    const ClickRow& row = GetParam();
    test::Win32WindowFixture fixture(',');
    test::Click(fixture.Control("Button1"));
    fixture.Pass(500);
    ASSERT_EQ(fixture.Text("Edit2"), "5,8");
    win32::TComboBox& box = BoxOf(fixture, row.name);
    const ChangeCount changes(box);
    ASSERT_TRUE(fixture.ChooseFromList(row.name, row.index));
    EXPECT_EQ(fixture.Text(row.name), row.text);
    EXPECT_EQ(box.ItemIndex(), row.index);
    EXPECT_TRUE(test::PumpUntil([&] { return NativePosition(box.Handle()) == row.index; }))
        << NativePosition(box.Handle());
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(fixture.Text("Edit2"), "5,8");
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text(row.name), row.settled);
    EXPECT_EQ(fixture.Text("Edit2"), row.g);
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(NativePosition(box.Handle()), row.index);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListClickTest, testing::ValuesIn(kClicks), test::RowName);

struct Stepped {
    WORD key;
    const char* field;
    int position; // ItemIndex, CB_GETCURSEL and the highlighted row alike
    int changes;  // change events so far
};

struct OpenStepsRow : test::Tagged {
    const char* name;
    int chosen; // the entry chosen from the list before it is opened again
    std::vector<Stepped> steps;
};

const OpenStepsRow kOpenSteps[] = {
    {{"angle 30: Down Down Up PageDown Down PageUp Up"},
     "ComboBox6",
     3,
     {{VK_DOWN, "[35]", 4, 1},
      {VK_DOWN, "[40]", 5, 2},
      {VK_UP, "[35]", 4, 3},
      {VK_NEXT, "[55]", 8, 4},
      {VK_DOWN, "[55]", 8, 4},
      {VK_PRIOR, "[15]", 0, 5},
      {VK_UP, "[15]", 0, 5}}},
    {{"spacing 800: Down PageUp Down PageDown Up"},
     "ComboBox5",
     8,
     {{VK_DOWN, "[900]", 9, 1},
      {VK_PRIOR, "[250]", 0, 2},
      {VK_DOWN, "[300]", 1, 3},
      {VK_NEXT, "[2000]", 16, 4},
      {VK_UP, "[1500]", 15, 5}}},
    {{"load factor 1.2: Down Down Down Up"},
     "ComboBox4",
     1,
     {{VK_DOWN, "[1.3]", 2, 1}, {VK_DOWN, "[1]", 3, 2}, {VK_DOWN, "[1]", 3, 2}, {VK_UP, "[1.3]", 2, 3}}},
};

class OpenListStepsTest : public testing::TestWithParam<OpenStepsRow> {};

TEST_P(OpenListStepsTest, EachStepChoosesAndHighlights) {
    const OpenStepsRow& row = GetParam();
    test::Win32WindowFixture fixture;
    win32::TComboBox& box = BoxOf(fixture, row.name);
    ASSERT_TRUE(fixture.ChooseFromList(row.name, row.chosen));
    fixture.Pass(500);
    const ChangeCount changes(box);
    test::Press(VK_F4);
    ASSERT_TRUE(test::PumpUntil([&] { return Open(box.Handle()); }));
    ASSERT_TRUE(test::PumpUntil([&] { return Highlighted(box) == row.chosen; })) << Highlighted(box);
    int step = 0;
    for (const Stepped& stepped : row.steps) {
        test::Press(stepped.key);
        ++step;
        EXPECT_EQ(test::Marked(box.EditHandle()), stepped.field) << "step " << step;
        EXPECT_EQ(box.ItemIndex(), stepped.position) << "step " << step;
        EXPECT_EQ(NativePosition(box.Handle()), stepped.position) << "step " << step;
        EXPECT_EQ(Highlighted(box), stepped.position) << "step " << step;
        EXPECT_EQ(changes(), stepped.changes) << "step " << step;
        EXPECT_TRUE(Open(box.Handle())) << "step " << step;
    }
    const Stepped& last = row.steps.back();
    test::Press(VK_ESCAPE);
    ASSERT_TRUE(test::PumpUntil([&] { return !Open(box.Handle()); }));
    test::Pump();
    EXPECT_EQ(box.ItemIndex(), last.position);
    EXPECT_EQ(NativePosition(box.Handle()), last.position);
    EXPECT_EQ(test::Marked(box.EditHandle()), last.field);
    EXPECT_EQ(changes(), last.changes);
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenListStepsTest, testing::ValuesIn(kOpenSteps), test::RowName);

struct WheelRow : test::Tagged {
    const char* name;
    int chosen;
    int notches; // > 0 up, away from the user
    const char* text;
    int position;
    int changes;
    bool delay; // Timer1 armed, g 500 ms later
};

const WheelRow kWheels[] = {
    {{"angle 30 wheel down -> 35"}, "ComboBox6", 3, -1, "35", 4, 1, true},
    {{"angle 30 wheel up -> 25"}, "ComboBox6", 3, 1, "25", 2, 1, true},
    {{"angle 55 wheel down -> 55, nothing"}, "ComboBox6", 8, -1, "55", 8, 0, false},
    {{"angle 15 wheel up -> 15, nothing"}, "ComboBox6", 0, 1, "15", 0, 0, false},
    {{"spacing 250 wheel down -> 300"}, "ComboBox5", 0, -1, "300", 1, 1, false},
    {{"spacing 2000 wheel up -> 1500"}, "ComboBox5", 16, 1, "1500", 15, 1, false},
};

class WheelTest : public testing::TestWithParam<WheelRow> {};

TEST_P(WheelTest, OverTheClosedBox) {
    const WheelRow& row = GetParam();
    test::Win32WindowFixture fixture;
    win32::TComboBox& box = BoxOf(fixture, row.name);
    ASSERT_TRUE(fixture.ChooseFromList(row.name, row.chosen));
    fixture.Pass(500);
    ASSERT_TRUE(test::Focused(box.Handle()));
    const ChangeCount changes(box);
    test::Wheel(box.EditHandle(), row.notches);
    EXPECT_EQ(fixture.Text(row.name), row.text);
    EXPECT_EQ(box.ItemIndex(), row.position);
    EXPECT_EQ(NativePosition(box.Handle()), row.position);
    EXPECT_EQ(changes(), row.changes);
    EXPECT_FALSE(Open(box.Handle()));
    EXPECT_EQ(fixture.Form().Timer1->Enabled(), row.delay);
}

INSTANTIATE_TEST_SUITE_P(Rows, WheelTest, testing::ValuesIn(kWheels), test::RowName);

struct PositionRow : test::Tagged {
    const char* name;
    int chosen;         // -1: the start text, whole selected
    const char* keys;   // characters; "\b" Backspace, "v" Down, "^" Up
    const char* field;
    int position;
    int changes;
};

// The native position is the handlers' after each gesture, and setting it
// leaves the field's text and selection as the gesture made them.
const PositionRow kPositions[] = {
    {{"angle [30] 4 -> 4[0] @5"}, "ComboBox6", -1, "4", "4[0]", 5, 1},
    {{"angle [30] 4 5 -> 45| @6"}, "ComboBox6", -1, "45", "45|", 6, 2},
    {{"angle [30] 4 2 -> 42| @-1"}, "ComboBox6", -1, "42", "42|", -1, 2},
    {{"angle [30] 4 Backspace -> 4| @-1"}, "ComboBox6", -1, "4\b", "4|", -1, 2},
    {{"angle [30] 4 Backspace 5 -> 45| @6"}, "ComboBox6", -1, "4\b5", "45|", 6, 3},
    {{"angle chosen 30, Backspace -> | @-1"}, "ComboBox6", 3, "\b", "|", -1, 1},
    {{"angle chosen 30, Down -> [35] @4"}, "ComboBox6", 3, "v", "[35]", 4, 1},
    {{"angle chosen 30, Up Up -> [20] @1"}, "ComboBox6", 3, "^^", "[20]", 1, 2},
    {{"angle chosen 30, Down 9 -> 9| @-1"}, "ComboBox6", 3, "v9", "9|", -1, 2},
    {{"load factor [1.1] 1 -> 1[.1] @0"}, "ComboBox4", -1, "1", "1[.1]", 0, 1},
    {{"load factor [1.1] 1 Backspace -> 1| @-1"}, "ComboBox4", -1, "1\b", "1|", -1, 2},
    {{"spacing [350] 1 5 -> 15[00] @15"}, "ComboBox5", -1, "15", "15[00]", 15, 2},
    {{"height [32] 2 7 -> 27[5] @12"}, "ComboBox1", -1, "27", "27[5]", 12, 2},
};

class NativePositionTest : public testing::TestWithParam<PositionRow> {};

TEST_P(NativePositionTest, FollowsTheHandlersPosition) {
    const PositionRow& row = GetParam();
    test::Win32WindowFixture fixture;
    win32::TComboBox& box = BoxOf(fixture, row.name);
    if (row.chosen >= 0) {
        ASSERT_TRUE(fixture.ChooseFromList(row.name, row.chosen));
        fixture.Pass(500);
        // The text selected whole, as a click on an entry leaves it.
        SendMessageW(box.EditHandle(), EM_SETSEL, 0, -1);
    } else {
        ASSERT_TRUE(fixture.FocusByTab(row.name));
    }
    const ChangeCount changes(box);
    for (const char* c = row.keys; *c; ++c) {
        if (*c == '\b')
            test::Press(VK_BACK);
        else if (*c == 'v')
            test::Press(VK_DOWN);
        else if (*c == '^')
            test::Press(VK_UP);
        else
            test::Type(rules::Utf16(std::string(1, *c)));
    }
    EXPECT_EQ(test::Marked(box.EditHandle()), row.field);
    EXPECT_EQ(box.ItemIndex(), row.position);
    EXPECT_EQ(NativePosition(box.Handle()), row.position);
    EXPECT_EQ(changes(), row.changes);
    test::Pump();
    EXPECT_EQ(test::Marked(box.EditHandle()), row.field);
    EXPECT_EQ(NativePosition(box.Handle()), row.position);
}

INSTANTIATE_TEST_SUITE_P(Rows, NativePositionTest, testing::ValuesIn(kPositions), test::RowName);

struct HoverRow : test::Tagged {
    int chosen; // -1: none, the start text "30"
    int hovered;
};

class HoverTest : public testing::TestWithParam<HoverRow> {};

// The pointer over a row of the open list highlights it, and the native
// position with it; closed without a choice, the box answers with the
// handlers' position again, and nothing has changed.
TEST_P(HoverTest, ClosedWithoutAChoiceThePositionIsTheHandlers) {
    const HoverRow& row = GetParam();
    test::Win32WindowFixture fixture;
    win32::TComboBox& box = BoxOf(fixture, "ComboBox6");
    if (row.chosen >= 0) {
        ASSERT_TRUE(fixture.ChooseFromList("ComboBox6", row.chosen));
        fixture.Pass(500);
    } else {
        ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
    }
    const std::string text = fixture.Text("ComboBox6");
    const ChangeCount changes(box);
    test::Press(VK_F4);
    ASSERT_TRUE(test::PumpUntil([&] { return Open(box.Handle()); }));
    RECT item{};
    SendMessageW(box.ListHandle(), LB_GETITEMRECT, WPARAM(row.hovered), reinterpret_cast<LPARAM>(&item));
    test::MoveTo(box.ListHandle(), {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    ASSERT_TRUE(test::PumpUntil([&] { return Highlighted(box) == row.hovered; })) << Highlighted(box);
    test::Press(VK_ESCAPE);
    ASSERT_TRUE(test::PumpUntil([&] { return !Open(box.Handle()); }));
    EXPECT_TRUE(test::PumpUntil([&] { return NativePosition(box.Handle()) == row.chosen; }))
        << NativePosition(box.Handle());
    EXPECT_EQ(box.ItemIndex(), row.chosen);
    EXPECT_EQ(fixture.Text("ComboBox6"), text);
    EXPECT_EQ(changes(), 0);
    // Out of the way of the next window.
    test::MoveTo(fixture.Handle(), {4, 4});
}

INSTANTIATE_TEST_SUITE_P(Rows, HoverTest,
                         testing::Values(HoverRow{{"start 30, row 6 hovered -> -1"}, -1, 6},
                                         HoverRow{{"chosen 30, row 7 hovered -> 3"}, 3, 7}),
                         test::RowName);

} // namespace
