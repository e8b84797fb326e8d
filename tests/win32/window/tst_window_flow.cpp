// The Win32 window as a user runs it, the typical run from start: "Расчет"
// clicked, g half a second later, a roof angle and a load factor chosen from
// their lists, "Расчет" again, under both decimal marks, on the test clock.

#include "calc/batten_weight.h"
#include "input.h"
#include "row_names.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MarkRow : test::Tagged {
    char mark;
};

std::string Local(std::string number, char mark) {
    for (char& c : number)
        if (c == '.')
            c = mark;
    return number;
}

class TypicalRunTest : public testing::TestWithParam<MarkRow> {};

// The typical run from start, each step's texts read through the controls:
// g1 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028… "5.0", g 5.0 / 0.866 = 5.77…
// "5.8"; 45° chosen: 5.0 / 0.707 = 7.07… "7.1"; 1.3 chosen, shown as
// stored, then rewritten; g1 5.94… "5.9", g 5.9 / 0.707 = 8.34… "8.3".
TEST_P(TypicalRunTest, StepByStep) {
    const char mark = GetParam().mark;
    test::Win32WindowFixture fixture(mark);
    ASSERT_TRUE(fixture.Active());
    // 0: built.
    EXPECT_EQ(fixture.Text("ComboBox4"), Local("1.1", mark));
    EXPECT_EQ(fixture.Text("ComboBox6"), "30");
    EXPECT_EQ(fixture.Text("Edit1"), "0");
    EXPECT_EQ(fixture.Text("Edit2"), "0");
    EXPECT_EQ(calc::CosAlpha, 0.866);

    // 1, 2: "Расчет", and 500 ms later g.
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == Local("5.0", mark); }));
    fixture.Pass(499);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("Edit2"), Local("5.8", mark));

    // 3, 4: 45 chosen from the list, and 500 ms later g of it.
    ASSERT_TRUE(fixture.ChooseFromList("ComboBox6", 6));
    EXPECT_EQ(fixture.Text("ComboBox6"), "45");
    EXPECT_EQ(calc::CosAlpha, 0.707);
    fixture.Pass(499);
    EXPECT_EQ(fixture.Text("Edit2"), Local("5.8", mark));
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("Edit2"), Local("7.1", mark));

    // 5, 6: 1.3 chosen from the list, shown as stored, and 500 ms later in
    // the locale's form.
    ASSERT_TRUE(fixture.ChooseFromList("ComboBox4", 2));
    EXPECT_EQ(fixture.Text("ComboBox4"), "1.3");
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("ComboBox4"), Local("1.3", mark));

    // 7, 8: "Расчет" again, and 500 ms later g.
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == Local("5.9", mark); }));
    fixture.Pass(499);
    EXPECT_EQ(fixture.Text("Edit2"), Local("7.1", mark));
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("Edit2"), Local("8.3", mark));
    EXPECT_EQ(calc::CosAlpha, 0.707);
    EXPECT_EQ(fixture.Text("Edit1"), Local("5.9", mark));
}

INSTANTIATE_TEST_SUITE_P(Marks, TypicalRunTest,
                         testing::Values(MarkRow{{"point"}, '.'}, MarkRow{{"comma"}, ','}), test::RowName);

} // namespace
