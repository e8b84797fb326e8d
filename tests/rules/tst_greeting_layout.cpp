// The greeting's measures in dialog units and where its text and button go.

#include "rules/greeting_layout.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct UnitsRow : test::Tagged {
    int units;
    int measure;
    bool horizontal;
    int pixels;
};

// Horizontal: units * letters / 52 / 4; vertical: units * height / 8.
const UnitsRow kUnitsRows[] = {
    {{"8 across, letters 312 (1.5 px)"}, 8, 312, true, 12},
    {{"50 across, letters 312 (75 px)"}, 50, 312, true, 75},
    {{"8 across, letters 300 (11.54 px)"}, 8, 300, true, 12},
    {{"50 across, letters 300 (72.12 px)"}, 50, 300, true, 72},
    {{"50 across, letters 325 (78.13 px)"}, 50, 325, true, 78},
    {{"4 across, letters 286 (5.5 px, half up)"}, 4, 286, true, 6},
    {{"8 down, height 16 (16 px)"}, 8, 16, false, 16},
    {{"14 down, height 13 (22.75 px)"}, 14, 13, false, 23},
    {{"10 down, height 13 (16.25 px)"}, 10, 13, false, 16},
    {{"4 down, height 13 (6.5 px, half up)"}, 4, 13, false, 7},
};

class DialogUnitsTest : public testing::TestWithParam<UnitsRow> {};

TEST_P(DialogUnitsTest, InPixelsToTheNearest) {
    const UnitsRow& row = GetParam();
    EXPECT_EQ(row.horizontal ? rules::HorizontalDialogUnits(row.units, row.measure)
                             : rules::VerticalDialogUnits(row.units, row.measure),
              row.pixels);
}

INSTANTIATE_TEST_SUITE_P(Rows, DialogUnitsTest, testing::ValuesIn(kUnitsRows), test::RowName);

struct LayoutRow : test::Tagged {
    rules::GreetingMeasures measures;
    rules::Rect text;
    rules::Rect button;
    rules::Size client;
};

const LayoutRow kLayoutRows[] = {
    // Units of 1.5 x 2 px: margins 12 and 16, gap 20, button 75 x 28.
    {{"text wider than button"}, {312, 16, {100, 16}, 12}, {12, 16, 100, 16}, {24, 52, 75, 28}, {124, 96}},
    {{"caption 80 widens button to 88"}, {312, 16, {100, 16}, 80}, {12, 16, 100, 16}, {18, 52, 88, 28}, {124, 96}},
    {{"caption 67 + 8 = 75 leaves button 75"}, {312, 16, {100, 16}, 67}, {12, 16, 100, 16}, {24, 52, 75, 28},
     {124, 96}},
    {{"button wider than text 40"}, {312, 16, {40, 16}, 12}, {12, 16, 40, 16}, {12, 52, 75, 28}, {99, 96}},
    // Units of 300/208 x 13/8 px: margins 12 and 13, gap 16, button 72 x 23.
    {{"two lines 150 x 26, rounded units"}, {300, 13, {150, 26}, 14}, {12, 13, 150, 26}, {51, 55, 72, 23},
     {174, 91}},
};

class GreetingLayoutTest : public testing::TestWithParam<LayoutRow> {};

TEST_P(GreetingLayoutTest, TextButtonAndClientInDialogUnits) {
    const LayoutRow& row = GetParam();
    const rules::GreetingLayout layout = rules::LayOutGreeting(row.measures);
    EXPECT_EQ(layout.text, row.text);
    EXPECT_EQ(layout.button, row.button);
    EXPECT_EQ(layout.client, row.client);
}

INSTANTIATE_TEST_SUITE_P(Rows, GreetingLayoutTest, testing::ValuesIn(kLayoutRows), test::RowName);

TEST(GreetingTextTest, IsTheInvitationWithItsPeriod) {
    EXPECT_EQ(std::string(rules::kGreetingText), "Приглашаю к себе.");
    EXPECT_EQ(std::string(rules::kGreetingButton), "OK");
    EXPECT_EQ(std::string(rules::kDialogUnitLetters).size(), 52u);
}

} // namespace
