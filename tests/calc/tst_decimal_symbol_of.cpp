// The decimal mark from a symbol that a platform reads from the user's
// settings its own way (a browser's locale): one ASCII character is the mark,
// anything else gives ".".

#include "calc/decimal_symbol.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "decimal_mark_scope.h"
#include "row_names.h"

#include <gtest/gtest.h>

namespace {

struct SymbolRow : test::Tagged {
    const char* symbol;
    char mark;
};

const SymbolRow kRows[] = {
    {{"point '.' -> '.'"}, ".", '.'},
    {{"comma ',' -> ','"}, ",", ','},
    {{"apostrophe ''' -> '''"}, "'", '\''},
    {{"empty -> '.'"}, "", '.'},
    {{"two characters ',,' -> '.'"}, ",,", '.'},
    {{"arabic separator U+066B -> '.'"}, "\xD9\xAB", '.'},
    {{"arabic separator then a space -> '.'"}, "\xD9\xAB ", '.'},
    {{"byte 0x80 -> '.'"}, "\x80", '.'},
    {{"no symbol (null) -> '.'"}, nullptr, '.'},
};

class DecimalSymbolOfTest : public testing::TestWithParam<SymbolRow> {};

TEST_P(DecimalSymbolOfTest, OneAsciiCharacterIsTheMark) {
    // Start from a mark that no row gives, so that each row's mark is seen set.
    test::DecimalMarkScope scope('#');
    calc::UseDecimalSymbol(calc::DecimalSymbolOf(GetParam().symbol));
    EXPECT_EQ(calc::DecimalMark, GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecimalSymbolOfTest, testing::ValuesIn(kRows), test::RowName);

// Numbers written after the mark has changed take the new one; the ones read
// take only it.
TEST(DecimalSymbolOfTest, TextsWrittenAfterAChangeTakeTheNewMark) {
    test::DecimalMarkScope scope('.');
    EXPECT_EQ(calc::FormatResult(calc::ParseEntry("5.03")), "5.0");
    calc::UseDecimalSymbol(calc::DecimalSymbolOf(","));
    EXPECT_EQ(calc::FormatResult(calc::ParseEntry("5,03")), "5,0");
    EXPECT_THROW(calc::ParseEntry("5.03"), calc::EConvertError);
}

} // namespace
