// Which symbols of the user's settings can be the decimal mark, and the
// fallback to the point for the others.

#include "calc/arithmetic_mode.h"
#include "calc/batten_weight.h"
#include "calc/decimal_symbol.h"
#include "calc/number_text.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

struct MarkRow : test::Tagged {
    std::string_view symbol;
    std::optional<char> mark;
};

using namespace std::string_view_literals;

const MarkRow kMarkRows[] = {
    {{"point"}, "."sv, '.'},
    {{"comma"}, ","sv, ','},
    {{"slash"}, "/"sv, '/'},
    {{"apostrophe"}, "'"sv, '\''},
    {{"underscore"}, "_"sv, '_'},
    {{"letter a"}, "a"sv, 'a'},
    {{"letter x"}, "x"sv, 'x'},
    {{"tilde"}, "~"sv, '~'},
    {{"empty"}, ""sv, std::nullopt},
    {{"two commas"}, ",,"sv, std::nullopt},
    {{"point and space"}, ". "sv, std::nullopt},
    {{"arabic decimal separator, two bytes"}, "\xD9\xAB"sv, std::nullopt},
    {{"byte 0x80"}, "\x80"sv, std::nullopt},
    {{"byte 0xFF"}, "\xFF"sv, std::nullopt},
    {{"digit 0"}, "0"sv, std::nullopt},
    {{"digit 5"}, "5"sv, std::nullopt},
    {{"digit 9"}, "9"sv, std::nullopt},
    {{"plus"}, "+"sv, std::nullopt},
    {{"minus"}, "-"sv, std::nullopt},
    {{"e"}, "e"sv, std::nullopt},
    {{"E"}, "E"sv, std::nullopt},
    {{"space"}, " "sv, std::nullopt},
    {{"tab"}, "\t"sv, std::nullopt},
    {{"line feed"}, "\n"sv, std::nullopt},
    {{"vertical tab"}, "\v"sv, std::nullopt},
    {{"form feed"}, "\f"sv, std::nullopt},
    {{"carriage return"}, "\r"sv, std::nullopt},
    {{"control 0x01"}, "\x01"sv, std::nullopt},
    {{"control 0x1F"}, "\x1F"sv, std::nullopt},
    {{"delete 0x7F"}, "\x7F"sv, std::nullopt},
    {{"NUL"}, "\0"sv, std::nullopt},
};

class DecimalMarkOfTest : public testing::TestWithParam<MarkRow> {};

TEST_P(DecimalMarkOfTest, OneVisibleCharacterNoNumberUses) {
    const MarkRow& row = GetParam();
    EXPECT_EQ(calc::DecimalMarkOf(row.symbol), row.mark);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecimalMarkOfTest, testing::ValuesIn(kMarkRows), test::RowName);

// With a mark that it takes, the texts of the worked example stay numbers:
// "1" mark "1" is the load factor 1.1 and g1 shows as "5" mark "0".
struct ExampleRow : test::Tagged {
    char mark;
};

const ExampleRow kExampleRows[] = {{{"point"}, '.'}, {{"slash"}, '/'}, {{"letter a"}, 'a'}, {{"tilde"}, '~'}};

class MarkInUseTest : public testing::TestWithParam<ExampleRow> {};

TEST_P(MarkInUseTest, ReadsAndWritesTheExample) {
    calc::SetArithmeticMode();
    const char saved = calc::DecimalMark;
    calc::DecimalMark = GetParam().mark;
    const std::string factor{'1', calc::DecimalMark, '1'};
    const calc::BattenInputs in = calc::ReadBattenInputs("32", "100", "500", factor, "350");
    EXPECT_EQ(calc::FormatResult(calc::CalcG1(in)), (std::string{'5', calc::DecimalMark, '0'}));
    EXPECT_EQ(calc::FormatFactor(*calc::LoadFactorTable(0)), factor);
    calc::DecimalMark = saved;
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkInUseTest, testing::ValuesIn(kExampleRows), test::RowName);

} // namespace
