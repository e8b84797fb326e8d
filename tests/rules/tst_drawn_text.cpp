// How much of a box's text is drawn: what a screen can show, the rest cut
// and ended by "…", never within a character.

#include "rules/drawn_text.h"
#include "rules/utf16.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LengthRow : test::Tagged {
    rules::Size screen;
    int line;
    int narrowest;
    std::size_t length;
};

const LengthRow kLengthRows[] = {
    {{"1024 x 768, line 15, narrowest 6: 170 x 51"}, {1024, 768}, 15, 6, 8670},
    {{"1024 x 768, line 15, narrowest 0: 1024 x 51"}, {1024, 768}, 15, 0, 52224},
    {{"line 0 counts as 1: 1024 x 768"}, {1024, 768}, 0, 1, 786432},
    {{"no screen"}, {0, 0}, 15, 6, 0},
    {{"no height"}, {1024, 0}, 15, 6, 0},
};

class DrawnLengthTest : public testing::TestWithParam<LengthRow> {};

TEST_P(DrawnLengthTest, WhatTheScreenCanShow) {
    const LengthRow& row = GetParam();
    EXPECT_EQ(rules::DrawnLength(row.screen, row.line, row.narrowest), row.length);
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawnLengthTest, testing::ValuesIn(kLengthRows), test::RowName);

struct TextRow : test::Tagged {
    const char* text;
    std::size_t length;
    const char* drawn;
};

const TextRow kTextRows[] = {
    {{"abcdef in 6: whole"}, "abcdef", 6, "abcdef"},
    {{"abcdef in 7: whole"}, "abcdef", 7, "abcdef"},
    {{"abcdef in 4: abc…"}, "abcdef", 4, "abc…"},
    {{"abcdef in 1: …"}, "abcdef", 1, "…"},
    {{"abcdef in 0: no screen, whole"}, "abcdef", 0, "abcdef"},
    {{"a pair across the cut: cut before it"}, "ab😀cd", 4, "ab…"},
    {{"a pair before the cut: kept"}, "a😀cde", 4, "a😀…"},
};

class DrawnTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(DrawnTextTest, CutAndEndedByAnEllipsis) {
    const TextRow& row = GetParam();
    EXPECT_EQ(rules::Utf8(rules::DrawnText(rules::Utf16(row.text), row.length)), row.drawn);
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawnTextTest, testing::ValuesIn(kTextRows), test::RowName);

} // namespace
