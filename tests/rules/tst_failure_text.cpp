// The failure box's text: the period rule on UTF-8 bytes, and the whole
// message of each kind of failure.

#include "calc/failures.h"
#include "rules/failure_text.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace std::string_literals;

struct PeriodRow : test::Tagged {
    std::string message;
    std::string shown;
};

// After ".", 0x2E, every last character takes the period; up to it, none does.
const PeriodRow kPeriodRows[] = {
    {{"letter 'Floating point overflow'"}, "Floating point overflow", "Floating point overflow."},
    {{"letter ''' is not a valid ...'"}, "'' is not a valid floating point value",
     "'' is not a valid floating point value."},
    {{"empty ''"}, "", ""},
    {{"period 'Done.'"}, "Done.", "Done."},
    {{"space 'a b '"}, "a b ", "a b "},
    {{"paren '(x)'"}, "(x)", "(x)"},
    {{"bang 0x21 'x!'"}, "x!", "x!"},
    {{"quote 0x22 'x\"'"}, "x\"", "x\""},
    {{"apostrophe 0x27 'x''"}, "x'", "x'"},
    {{"comma 0x2C 'x,'"}, "x,", "x,"},
    {{"hyphen 0x2D 'x-'"}, "x-", "x-"},
    {{"slash 0x2F 'x/'"}, "x/", "x/."},
    {{"digit 'code 42'"}, "code 42", "code 42."},
    {{"colon 'Итог:'"}, "Итог:", "Итог:."},
    {{"question 'why?'"}, "why?", "why?."},
    {{"tilde 'x~'"}, "x~", "x~."},
    {{"delete 0x7F"}, "x\x7F", "x\x7F."},
    {{"control 0x01"}, "x\x01", "x\x01"},
    {{"tab 'x\\t'"}, "x\t", "x\t"},
    {{"newline 'x\\n'"}, "x\n", "x\n"},
    {{"null 0x00"}, "x\0"s, "x\0"s},
    {{"cyrillic 'конец'"}, "конец", "конец."},
    {{"two-byte 'café'"}, "café", "café."},
    {{"three-byte 'x€'"}, "x€", "x€."},
    {{"four-byte 'x😀'"}, "x😀", "x😀."},
    {{"period inside 'a.b'"}, "a.b", "a.b."},
    {{"period then space 'a. '"}, "a. ", "a. "},
    {{"only period '.'"}, ".", "."},
    {{"two periods '..'"}, "..", ".."},
};

class FailureTextTest : public testing::TestWithParam<PeriodRow> {};

TEST_P(FailureTextTest, AddsThePeriodAfterACharacterAboveIt) {
    EXPECT_EQ(rules::FailureText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, FailureTextTest, testing::ValuesIn(kPeriodRows), test::RowName);

// Bytes that are not well-formed UTF-8 cannot come from a message text, but
// the rule still looks at the last character only.
struct BytesRow : test::Tagged {
    std::string bytes;
    bool takes;
};

const BytesRow kBytesRows[] = {
    {{"ascii 'x'"}, "x", true},
    {{"ascii 'x.'"}, "x.", false},
    {{"cyrillic 'я' D1 8F"}, "\xD1\x8F", true},
    {{"stray continuation after '-' 2D 80"}, "-\x80", true},
    {{"lead byte alone after '.' 2E D0"}, ".\xD0", true},
    {{"five continuations 80 80 80 80 80"}, "\x80\x80\x80\x80\x80", true},
    {{"empty"}, "", false},
};

class TakesPeriodTest : public testing::TestWithParam<BytesRow> {};

TEST_P(TakesPeriodTest, LooksAtTheLastCharacterOnly) {
    EXPECT_EQ(rules::TakesPeriod(GetParam().bytes), GetParam().takes);
}

INSTANTIATE_TEST_SUITE_P(Rows, TakesPeriodTest, testing::ValuesIn(kBytesRows), test::RowName);

TEST(FailureMessageTest, KeepsTheWholeTextOfAConversionWithANul) {
    const calc::EConvertError failure("a\0b"s);
    EXPECT_EQ(rules::FailureMessage(failure), "'a\0b' is not a valid floating point value"s);
}

TEST(FailureMessageTest, TakesWhatOfAnyOtherFailure) {
    EXPECT_EQ(rules::FailureMessage(std::runtime_error("Unknown failure")), "Unknown failure");
}

// Each failure of the window, as its box shows it.
TEST(EachFailureTest, EndsWithItsPeriod) {
    EXPECT_EQ(rules::FailureText(rules::FailureMessage(calc::EConvertError(""))),
              "'' is not a valid floating point value.");
    EXPECT_EQ(rules::FailureText(rules::FailureMessage(calc::EConvertError("abc"))),
              "'abc' is not a valid floating point value.");
    EXPECT_EQ(rules::FailureText(rules::FailureMessage(calc::EZeroDivide())), "Floating point division by zero.");
    EXPECT_EQ(rules::FailureText(rules::FailureMessage(calc::EInvalidOp())), "Invalid floating point operation.");
    EXPECT_EQ(rules::FailureText(rules::FailureMessage(calc::EOverflow())), "Floating point overflow.");
    EXPECT_EQ(rules::FailureText(rules::FailureMessage(calc::EOutOfResources())), "Not enough timers available.");
}

} // namespace
