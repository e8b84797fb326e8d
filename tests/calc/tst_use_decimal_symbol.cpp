// The decimal mark taken from a symbol that a platform reads from the user's
// settings its own way (a browser's locale): a symbol that can be the mark
// is, anything else gives ".".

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
};

class UseDecimalSymbolTest : public testing::TestWithParam<SymbolRow> {};

TEST_P(UseDecimalSymbolTest, OneAsciiCharacterIsTheMark) {
    // Start from a mark that no row gives, so that each row's mark is seen set.
    test::DecimalMarkScope scope('#');
    calc::UseDecimalSymbol(calc::DecimalMarkOf(GetParam().symbol));
    EXPECT_EQ(calc::DecimalMark, GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Rows, UseDecimalSymbolTest, testing::ValuesIn(kRows), test::RowName);

// Numbers written after the mark has changed take the new one; the ones read
// take only it.
TEST(UseDecimalSymbolTest, TextsWrittenAfterAChangeTakeTheNewMark) {
    test::DecimalMarkScope scope('.');
    EXPECT_EQ(calc::FormatResult(calc::ParseEntry("5.03")), "5.0");
    calc::UseDecimalSymbol(calc::DecimalMarkOf(","));
    EXPECT_EQ(calc::FormatResult(calc::ParseEntry("5,03")), "5,0");
    EXPECT_THROW(calc::ParseEntry("5.03"), calc::EConvertError);
}

} // namespace
