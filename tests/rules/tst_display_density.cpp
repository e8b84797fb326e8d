// The window's scaling on a display of another density, by hand: every
// product rounded to the nearest, halves away from zero.

#include "rules/display_density.h"
#include "rules/form_definition.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RoundRow : test::Tagged {
    int a, b, c, result;
};

const RoundRow kRounds[] = {
    {{"11 x 120 / 96 = 13.75 -> 14"}, 11, 120, 96, 14},
    {{"-11 x 120 / 96 = -13.75 -> -14"}, -11, 120, 96, -14},
    {{"24 x 16 / 13 = 29.54 -> 30"}, 24, 16, 13, 30},
    {{"13 x 3 / 2 = 19.5 -> 20, half away"}, 13, 3, 2, 20},
    {{"-13 x 3 / 2 = -19.5 -> -20, half away"}, -13, 3, 2, -20},
    {{"7 x 1 / 2 = 3.5 -> 4"}, 7, 1, 2, 4},
    {{"0"}, 0, 5, 7, 0},
};

class ScaledRoundTest : public testing::TestWithParam<RoundRow> {};

TEST_P(ScaledRoundTest, ToTheNearest) {
    EXPECT_EQ(rules::ScaledRound(GetParam().a, GetParam().b, GetParam().c), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaledRoundTest, testing::ValuesIn(kRounds), test::RowName);

struct FontRow : test::Tagged {
    int density;
    int height;
};

// 11 x density / 96.
const FontRow kWindowFonts[] = {
    {{"96 dpi: 11"}, 96, 11},
    {{"120 dpi: 13.75 -> 14"}, 120, 14},
    {{"144 dpi: 16.5 -> 17"}, 144, 17},
    {{"192 dpi: 22"}, 192, 22},
};

class WindowFontTest : public testing::TestWithParam<FontRow> {};

TEST_P(WindowFontTest, ScaledByTheDensity) {
    EXPECT_EQ(rules::WindowFontHeight(11, GetParam().density), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowFontTest, testing::ValuesIn(kWindowFonts), test::RowName);

struct BoundsRow : test::Tagged {
    int measured;
    rules::Rect before;
    rules::Rect after;
};

const BoundsRow kBounds[] = {
    // r = 16/13: left 184 -> 226.46 -> 226, top 24 -> 29.54 -> 30, right
    // 265 -> 326.15 -> 326, bottom 45 -> 55.38 -> 55.
    {{"ComboBox1 at 16: 226, 30, 100 x 25"}, 16, {184, 24, 81, 21}, {226, 30, 100, 25}},
    // left 8 -> 9.85 -> 10, top 288 -> 354.46 -> 354, right 190 -> 233.85 ->
    // 234, bottom 320 -> 393.85 -> 394.
    {{"Label8 at 16: 10, 354, 224 x 40"}, 16, {8, 288, 182, 32}, {10, 354, 224, 40}},
    // r = 2: everything doubles.
    {{"SpeedButton1 at 26: doubled"}, 26, {120, 328, 81, 25}, {240, 656, 162, 50}},
    // r = 13/13: nothing moves.
    {{"Button1 at 13: unchanged"}, 13, {184, 184, 97, 25}, {184, 184, 97, 25}},
    // r = 15/13: left 200 -> 230.77 -> 231, right 281 -> 324.23 -> 324.
    {{"Edit1 at 15: width from the scaled edges"}, 15, {200, 216, 81, 21}, {231, 249, 93, 24}},
};

class BoundsTest : public testing::TestWithParam<BoundsRow> {};

TEST_P(BoundsTest, EdgesScaledSizeFollows) {
    EXPECT_EQ(rules::DensityScale(GetParam().measured).Bounds(GetParam().before), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoundsTest, testing::ValuesIn(kBounds), test::RowName);

struct OwnFontRow : test::Tagged {
    int measured;
    int density;
    int pixelHeight;
    int scaled;
};

const OwnFontRow kOwnFonts[] = {
    // 13 x 72 / 120 = 7.8 -> 8 pt; x 16/13 = 9.85 -> 10 pt; x 120 / 72 = 16.67 -> 17 px.
    {{"label font at 120 dpi, 0 of 16: 17 px"}, 16, 120, 13, 17},
    // 11 x 72 / 120 = 6.6 -> 7 pt; x 16/13 = 8.62 -> 9 pt; 15 px.
    {{"bold window font at 120 dpi, 0 of 16: 15 px"}, 16, 120, 11, 15},
    // 13 x 72 / 192 = 4.875 -> 5 pt; x 2 = 10 pt; x 192 / 72 = 26.67 -> 27 px.
    {{"label font at 192 dpi, 0 of 26: 27 px"}, 26, 192, 13, 27},
    // 11 x 72 / 192 = 4.125 -> 4 pt; 8 pt; 21.33 -> 21 px.
    {{"bold window font at 192 dpi, 0 of 26: 21 px"}, 26, 192, 11, 21},
    {{"no scale at 0 of 13: 13 px kept"}, 13, 120, 13, 13},
};

class OwnFontTest : public testing::TestWithParam<OwnFontRow> {};

TEST_P(OwnFontTest, PointsScaledAndMadeAgain) {
    const OwnFontRow& row = GetParam();
    EXPECT_EQ(rules::DensityScale(row.measured, row.density).OwnFontHeight(row.pixelHeight), row.scaled);
}

INSTANTIATE_TEST_SUITE_P(Rows, OwnFontTest, testing::ValuesIn(kOwnFonts), test::RowName);

TEST(DensityScaleTest, ScalesOnlyWhenTheDigitIsNot13High) {
    EXPECT_FALSE(rules::DensityScale(13).Scales());
    EXPECT_TRUE(rules::DensityScale(16).Scales());
    EXPECT_TRUE(rules::DensityScale(12).Scales());
}

// The covered part of the client area grows with the controls: 281 x 353 at
// 13; at 16 the right edge 281 -> 345.85 -> 346, the bottom 353 -> 434.46 -> 434.
TEST(DensityScaleTest, ExtentOfTheScaledControls) {
    std::vector<rules::Rect> bounds;
    for (const rules::ComponentDefinition& c : rules::Form1Components())
        bounds.push_back(c.bounds);
    EXPECT_EQ(rules::DensityScale(13).Extent(bounds), (rules::Size{281, 353}));
    EXPECT_EQ(rules::DensityScale(16).Extent(bounds), (rules::Size{346, 434}));
}

} // namespace
