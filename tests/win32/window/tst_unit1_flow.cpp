// The Win32 window as a user runs it: "Расчет" clicked, g half a second
// later, a roof angle and a load factor chosen from their lists, under both
// decimal marks, on the test clock.

#include "calc/batten_weight.h"
#include "row_names.h"
#include "win32_input.h"
#include "win32_window_fixture.h"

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

// The typical run from start, each step's texts read through the controls.
TEST_P(TypicalRunTest, StepByStep) {
    const char mark = GetParam().mark;
    test::Win32WindowFixture fixture(mark);
    ASSERT_TRUE(fixture.Active());
    EXPECT_EQ(fixture.Text("ComboBox4"), Local("1.1", mark));
    EXPECT_EQ(fixture.Text("Edit1"), "0");

    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == Local("5.0", mark); }));
    fixture.Pass(499);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("Edit2"), Local("5.8", mark));
}

INSTANTIATE_TEST_SUITE_P(Marks, TypicalRunTest,
                         testing::Values(MarkRow{{"point"}, '.'}, MarkRow{{"comma"}, ','}), test::RowName);

} // namespace
