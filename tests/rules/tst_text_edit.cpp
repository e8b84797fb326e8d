// The one edit between two texts of a field.

#include "rules/text_edit.h"
#include "rules/utf16.h"
#include "row_names.h"

#include <gtest/gtest.h>

namespace {

struct Row : test::Tagged {
    const char* before;
    const char* after;
    int at;
    int removed;
    const char* inserted;
};

const Row kRows[] = {
    {{"4 -> 45: insert 5 at 1"}, "4", "45", 1, 0, "5"},
    {{"1.1 -> 1,: replace .1 by ,"}, "1.1", "1,", 1, 2, ","},
    {{"1.1 -> 1.1: nothing"}, "1.1", "1.1", 3, 0, ""},
    {{"30 -> 35: replace 0 by 5"}, "30", "35", 1, 1, "5"},
    {{"45 -> 445: insert 4 at 1"}, "45", "445", 1, 0, "4"},
    {{"30 -> 40: replace 3 by 4"}, "30", "40", 0, 1, "4"},
    {{"empty -> 1000"}, "", "1000", 0, 0, "1000"},
    {{"1000 -> empty"}, "1000", "", 0, 4, ""},
    {{"Cyrillic: кг -> кгс"}, "кг", "кгс", 2, 0, "с"},
};

class TextEditTest : public testing::TestWithParam<Row> {};

TEST_P(TextEditTest, ThePartThatDiffers) {
    const Row& row = GetParam();
    const rules::TextEdit edit = rules::EditBetween(rules::Utf16(row.before), rules::Utf16(row.after));
    EXPECT_EQ(edit.at, row.at);
    EXPECT_EQ(edit.removed, row.removed);
    EXPECT_EQ(rules::Utf8(edit.inserted), row.inserted);
    std::u16string applied = rules::Utf16(row.before);
    applied.replace(std::size_t(edit.at), std::size_t(edit.removed), edit.inserted);
    EXPECT_EQ(rules::Utf8(applied), row.after);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextEditTest, testing::ValuesIn(kRows), test::RowName);

} // namespace
