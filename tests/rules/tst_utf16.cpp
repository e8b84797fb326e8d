// Texts between UTF-8 and UTF-16.

#include "rules/utf16.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// A named test row holding the same text as UTF-8 bytes and as UTF-16 units.
struct Row : test::Tagged {
    std::string utf8;
    std::u16string utf16;
};

// Every row here must convert exactly in both directions. The "s" literals keep the embedded NUL,
// which a plain literal would cut off.
const Row kBoth[] = {
    {{"ascii 5,0"}, "5,0", u"5,0"},
    {{"cyrillic Вес"}, "Вес", u"Вес"},
    {{"three bytes €"}, "€", u"€"},
    {{"four bytes, a pair"}, "x😀", u"x\U0001F600"},
    {{"NUL kept"}, "a\0b"s, u"a\0b"s},
    {{"empty"}, "", u""},
};

class BothWaysTest : public testing::TestWithParam<Row> {};

TEST_P(BothWaysTest, RoundTrip) {
    EXPECT_EQ(rules::Utf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(rules::Utf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Rows, BothWaysTest, testing::ValuesIn(kBoth), test::RowName);

// These rows are checked only from UTF-8 to UTF-16, because each bad byte becomes one U+FFFD,
// which cannot map back. For example, the two bytes C0 AF give two replacements.
const Row kBroken[] = {
    {{"stray continuation 80"}, "a\x80", u"a\uFFFD"},
    {{"cut sequence D0"}, "\xD0", u"\uFFFD"},
    {{"cut three-byte E2 82"}, "\xE2\x82x", u"\uFFFD\uFFFDx"},
    {{"overlong C0 AF"}, "\xC0\xAF", u"\uFFFD\uFFFD"},
    {{"surrogate ED A0 80"}, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {{"beyond U+10FFFF F4 90 80 80"}, "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
};

class BrokenUtf8Test : public testing::TestWithParam<Row> {};

TEST_P(BrokenUtf8Test, EachStrayByteOneReplacement) { EXPECT_EQ(rules::Utf16(GetParam().utf8), GetParam().utf16); }

INSTANTIATE_TEST_SUITE_P(Rows, BrokenUtf8Test, testing::ValuesIn(kBroken), test::RowName);

// A lone high surrogate at the end, or a lone low one at the start, becomes EF BF BD, the UTF-8
// form of U+FFFD.
TEST(BrokenUtf16Test, AnUnpairedSurrogateBecomesAReplacement) {
    EXPECT_EQ(rules::Utf8(u"a\xD800"s), "a\xEF\xBF\xBD");
    EXPECT_EQ(rules::Utf8(u"\xDC00z"s), "\xEF\xBF\xBDz");
}

} // namespace
