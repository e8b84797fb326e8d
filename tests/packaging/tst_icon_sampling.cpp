// Which pixel of the 32 x 32 picture each pixel of another size takes: the
// one under its centre, (x + 0.5) x 32 / size.

#include "packaging/icon_sampling.h"
#include "row_names.h"

#include <gtest/gtest.h>

namespace {

struct Row : test::Tagged {
    int x;
    int size;
    int source;
};

const Row kRows[] = {
    {{"16: 0 -> 1 (centre 1.0)"}, 0, 16, 1},
    {{"16: 15 -> 31"}, 15, 16, 31},
    {{"20: 1 -> 2 (centre 2.4)"}, 1, 20, 2},
    {{"22: 1 -> 2 (centre 2.18)"}, 1, 22, 2},
    {{"22: 21 -> 31 (centre 31.27)"}, 21, 22, 31},
    {{"24: 1 -> 2 (centre 2.0)"}, 1, 24, 2},
    {{"24: 2 -> 3 (centre 3.33)"}, 2, 24, 3},
    {{"24: 23 -> 31"}, 23, 24, 31},
    {{"32: 7 -> 7"}, 7, 32, 7},
    {{"48: 0 -> 0 (centre 0.33)"}, 0, 48, 0},
    {{"48: 1 -> 1 (centre 1.0)"}, 1, 48, 1},
    {{"48: 2 -> 1 (centre 1.67)"}, 2, 48, 1},
    {{"48: 47 -> 31"}, 47, 48, 31},
    {{"64: 1 -> 0 (centre 0.75)"}, 1, 64, 0},
    {{"64: 2 -> 1 (centre 1.25)"}, 2, 64, 1},
    {{"256: 7 -> 0 (centre 0.94)"}, 7, 256, 0},
    {{"256: 8 -> 1 (centre 1.06)"}, 8, 256, 1},
    {{"256: 255 -> 31"}, 255, 256, 31},
};

class IconSamplingTest : public testing::TestWithParam<Row> {};

TEST_P(IconSamplingTest, ThePixelUnderTheCentre) {
    EXPECT_EQ(packaging::SourcePixel(GetParam().x, GetParam().size, 32), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Rows, IconSamplingTest, testing::ValuesIn(kRows), test::RowName);

} // namespace
