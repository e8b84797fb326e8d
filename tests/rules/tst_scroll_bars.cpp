// Which scroll bars the window shows and how far it scrolls, by hand from
// the controls' far edges (281 x 353 at 96 pixels per inch) and the client
// area without bars: a bar where the controls do not fit in what the client
// area would be without it, scrolled to the end the far edges on the client
// area's edges.

#include "rules/scroll_bars.h"
#include "row_names.h"

#include <gtest/gtest.h>

namespace {

using rules::Point;
using rules::Size;

struct BarsRow : test::Tagged {
    Size content;
    Size bare;
    Size thickness;
    bool horizontal;
    bool vertical;
    Size page;
    Point end;
};

constexpr Size kControls{281, 353};
constexpr Size kBar{17, 17};

const BarsRow kRows[] = {
    {{"400x300 -> vertical, 383 wide still fits"}, kControls, {400, 300}, kBar, false, true, {383, 300}, {0, 53}},
    {{"250x500 -> horizontal, 483 high still fits"}, kControls, {250, 500}, kBar, true, false, {250, 483}, {31, 0}},
    {{"250x300 -> both"}, kControls, {250, 300}, kBar, true, true, {233, 283}, {48, 70}},
    {{"290x360 -> none, though 273x343 would not hold them"}, kControls, {290, 360}, kBar, false, false, {290, 360},
     {0, 0}},
    {{"281x353 -> none, exactly"}, kControls, {281, 353}, kBar, false, false, {281, 353}, {0, 0}},
    {{"280x353 -> horizontal, 336 high brings vertical"}, kControls, {280, 353}, kBar, true, true, {263, 336},
     {18, 17}},
    {{"281x352 -> vertical, 264 wide brings horizontal"}, kControls, {281, 352}, kBar, true, true, {264, 335},
     {17, 18}},
    {{"290x350 -> vertical, 273 wide brings horizontal"}, kControls, {290, 350}, kBar, true, true, {273, 333},
     {8, 20}},
    {{"297x352 -> vertical, 280 wide brings horizontal"}, kControls, {297, 352}, kBar, true, true, {280, 335},
     {1, 18}},
    {{"298x352 -> vertical, 281 wide still fits"}, kControls, {298, 352}, kBar, false, true, {281, 352}, {0, 1}},
    {{"298x370 -> none"}, kControls, {298, 370}, kBar, false, false, {298, 370}, {0, 0}},
    {{"600x500 -> none"}, kControls, {600, 500}, kBar, false, false, {600, 500}, {0, 0}},
    {{"10x400 -> horizontal, 383 high still fits"}, kControls, {10, 400}, kBar, true, false, {10, 383}, {271, 0}},
    {{"0x0 -> both, no page, the end at the far edges"}, kControls, {0, 0}, kBar, true, true, {0, 0}, {281, 353}},
    {{"bars 20 wide 15 high, 290x350 -> both, page 270x335"}, kControls, {290, 350}, {20, 15}, true, true,
     {270, 335}, {11, 18}},
    {{"bars 20 wide 15 high, 300x360 -> none"}, kControls, {300, 360}, {20, 15}, false, false, {300, 360}, {0, 0}},
    {{"192 dpi 562x706, bars 22, 570x700 -> both"}, {562, 706}, {570, 700}, {22, 22}, true, true, {548, 678},
     {14, 28}},
    {{"192 dpi 562x706, bars 22, 600x700 -> vertical"}, {562, 706}, {600, 700}, {22, 22}, false, true, {578, 700},
     {0, 6}},
};

class ScrollBarsTest : public testing::TestWithParam<BarsRow> {};

TEST_P(ScrollBarsTest, BarsPageAndEnd) {
    const BarsRow& row = GetParam();
    const rules::ScrollBars bars = rules::FitScrollBars(row.content, row.bare, row.thickness);
    EXPECT_EQ(bars.horizontal, row.horizontal);
    EXPECT_EQ(bars.vertical, row.vertical);
    EXPECT_EQ(bars.page, row.page);
    EXPECT_EQ(bars.end, row.end);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScrollBarsTest, testing::ValuesIn(kRows), test::RowName);

} // namespace
