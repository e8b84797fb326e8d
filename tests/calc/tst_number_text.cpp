// The number texts of the core: the entries read (ParseEntry) under either
// decimal mark, the results and the load factor written (FormatResult,
// FormatFactor), their first rounding to 18 digits, and the decimal mark read
// from the user's settings.
//
//   "1.1" under '.' -> 1.1 to the nearest extended; under ',' -> EConvertError
//   5.028571428571429 -> "5.0"; 123456789 -> "1.2345679E8"
//   load factor 1.1 -> "1.1"; 0.00001 -> "1E-5"
#include "calc/arithmetic_mode.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "extended_value.h"
#include "locale_check.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace calc;

namespace {

struct AcceptRow : test::Tagged {
    std::string text;
    ExtendedValue expected;
};

std::vector<AcceptRow> AcceptRows() {
    return {
        {{"plain 32"}, "32", 32},
        {{"spaces around 32"}, " 32 ", 32},
        {{"plus 32"}, "+32", 32},
        {{"leading zeros 0032"}, "0032", 32},
        {{"minus 32"}, "-32", -32},
        {{"mark alone"}, ".", 0},
        {{"plus mark"}, "+.", 0},
        {{"minus zero"}, "-0", EXTENDED(-0.0L)},
        {{"minus mark"}, "-.", EXTENDED(-0.0L)},
        {{"trailing mark 5."}, "5.", 5},
        {{"leading mark .5"}, ".5", EXTENDED(0.5L)},
        {{"1e3"}, "1e3", 1000},
        {{"1E3"}, "1E3", 1000},
        {{"1e+3"}, "1e+3", 1000},
        {{"1000e0"}, "1000e0", 1000},
        {{"empty exponent 1e"}, "1e", 1},
        {{"empty exponent 1e-"}, "1e-", 1},
        {{"empty exponent 1e+"}, "1e+", 1},
        {{"mark and exponent .e5"}, ".e5", 0},
        {{"four-digit exponent 1e0500"}, "1e0500", EXTENDED(1e500L)},
        {{"beyond double 1e500"}, "1e500", EXTENDED(1e500L)},
        {{"zero with huge exponent 0e4999"}, "0e4999", 0},
        {{"below extended 1e-4999"}, "1e-4999", 0},
        {{"below extended 1e-4960"}, "1e-4960", 0},
        {{"extended subnormal 1e-4940"}, "1e-4940", EXTENDED(1e-4940L)},
        {{"below double 1e-999"}, "1e-999", EXTENDED(1e-999L)},
        {{"one tenth"}, "0.1", EXTENDED(0.1L)},
        {{"load factor 1.1"}, "1.1", EXTENDED(1.1L)},
        {{"long exponent zeros"}, "1e000000003", 1000},
        {{"twenty-five digits"}, "1.000000000000000000000001", EXTENDED(1.0L)},
        {{"largest extended"}, "1.18973149535723176502e4932", kLargestExtended},
        // Half a unit above the largest is (2^65 − 1) · 2^16319 = 1.18973149535723176505351158…e4932.
        {{"just below half a unit above the largest"}, "1.189731495357231765053511e4932",
            kLargestExtended},
        // 1000000000000000001 · 100 lies halfway between two neighbours (the
        // first one ends in c, the next one in d); ...003 · 100 halfway between
        // ...025 and ...026.
        {{"product tie rounds down to even 1000000000000000001e2"}, "1000000000000000001e2",
            EXTENDED(0xa.d78ebc5ac62000cp+63L)},
        {{"product tie rounds up to even 1000000000000000003e2"}, "1000000000000000003e2",
            EXTENDED(0xa.d78ebc5ac620026p+63L)},
        // The quotients by 10^7 lie 0.0000064 of a unit above and below a half.
        {{"quotient just above a half 100000000000.0045713"}, "100000000000.0045713",
            EXTENDED(0xb.a43b74000095caep+33L)},
        {{"quotient just below a half 100000000000.0032412"}, "100000000000.0032412",
            EXTENDED(0xb.a43b7400006a352p+33L)},
        // S · 2^70 + 2^69, with S = 0xc90fdaa22168c234 (even), lies halfway between
        // S · 2^70 and (S + 1) · 2^70: the tie goes to the even S, and a single
        // bit more, however far below, puts it above the half (2^33, 2^32 and
        // 2^31 lie on either side of a 32-bit boundary). At 2^68 and 2^69 the same.
        {{"whole number tie to even 17104457345039467965437717535948672073728"},
            "17104457345039467965437717535948672073728", EXTENDED(0xc90fdaa22168c234p+70L)},
        {{"whole number tie and 2^33 17104457345039467965437717535957262008320"},
            "17104457345039467965437717535957262008320", EXTENDED(0xc90fdaa22168c235p+70L)},
        {{"whole number tie and 2^32 17104457345039467965437717535952967041024"},
            "17104457345039467965437717535952967041024", EXTENDED(0xc90fdaa22168c235p+70L)},
        {{"whole number tie and 2^31 17104457345039467965437717535950819557376"},
            "17104457345039467965437717535950819557376", EXTENDED(0xc90fdaa22168c235p+70L)},
        {{"whole number tie and 1 17104457345039467965437717535948672073729"},
            "17104457345039467965437717535948672073729", EXTENDED(0xc90fdaa22168c235p+70L)},
        {{"whole number tie to even 4276114336259866991359429383987168018432"},
            "4276114336259866991359429383987168018432", EXTENDED(0xc90fdaa22168c234p+68L)},
        {{"whole number tie and 2^31 4276114336259866991359429383989315502080"},
            "4276114336259866991359429383989315502080", EXTENDED(0xc90fdaa22168c235p+68L)},
        {{"whole number tie and 2^32 8552228672519733982718858767978631004160"},
            "8552228672519733982718858767978631004160", EXTENDED(0xc90fdaa22168c235p+69L)},
        // (2S + 1) · 2^-66 written out exactly is the tie between S · 2^-65 and
        // (S + 1) · 2^-65 and goes to the even S, and the next one, (2S + 3) ·
        // 2^-66, to the even S + 2; 10^-90 more puts a tie above the half, and
        // 10^-90 less below it: (2S + 3) · 2^-66 − 10^-90 is S + 1.
        {{"fraction tie to even 0.392699081698724154800548592769704470128999673761427402496337890625"},
            "0.392699081698724154800548592769704470128999673761427402496337890625",
            EXTENDED(0xc90fdaa22168c234p-65L)},
        {{"fraction tie to even 0.392699081698724154827653647081842080979185993783175945281982421875"},
            "0.392699081698724154827653647081842080979185993783175945281982421875",
            EXTENDED(0xc90fdaa22168c236p-65L)},
        {{"fraction 10^-90 above a tie"},
            "0.392699081698724154800548592769704470128999673761427402496337890625"
            "000000000000000000000001",
            EXTENDED(0xc90fdaa22168c235p-65L)},
        {{"fraction 10^-90 below a tie"},
            "0.392699081698724154827653647081842080979185993783175945281982421874"
            "999999999999999999999999",
            EXTENDED(0xc90fdaa22168c235p-65L)},
        // Less than 10^-4964 above (2t + 1) · 2^-16446, the tie between the
        // subnormals t · 2^-16445 and (t + 1) · 2^-16445 (t = 0x123456789abcdee);
        // less than 10^-918 above (2S + 1) · 2^-3001 (about 1.2e-884).
        {{"subnormal just above a tie 2988536127210749726074467636711e-4964"},
            "2988536127210749726074467636711e-4964", EXTENDED(0x123456789abcdefp-16445L)},
        {{"far exponent just above a tie 11776672881893257681312965779749578e-918"},
            "11776672881893257681312965779749578e-918", EXTENDED(0xc90fdaa22168c235p-3000L)},
        {{"fraction digits shift the exponent"}, "12.5e-1", EXTENDED(1.25L)},
        {{"digits as a whole number just in range"},
            "1" + std::string(4931, '0') + "e-4931", 1},
        {{"many leading fraction zeros"},
            "0." + std::string(4940, '0') + "1e4941", 1},
    };
}

class ParseAcceptsTest : public testing::TestWithParam<AcceptRow> {};

TEST_P(ParseAcceptsTest, NearestExtended) {
    test::DecimalMarkScope mark('.');
    const Extended value = ParseEntry(GetParam().text);
    EXPECT_TRUE(SameExtended(value, GetParam().expected.value))
        << Describe(value) << " != " << Describe(GetParam().expected.value);
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseAcceptsTest, testing::ValuesIn(AcceptRows()), test::RowName);

struct RejectRow : test::Tagged {
    std::string text;
};

std::vector<RejectRow> RejectRows() {
    return {
        {{"empty"}, ""},
        {{"space"}, " "},
        {{"minus alone"}, "-"},
        {{"plus alone"}, "+"},
        {{"exponent alone e3"}, "e3"},
        {{"space between digits 1 000"}, "1 000"},
        {{"other mark 1,5"}, "1,5"},
        {{"two marks 1.2.3"}, "1.2.3"},
        {{"fraction exponent 1e3.5"}, "1e3.5"},
        {{"space inside 5 5"}, "5 5"},
        {{"space after sign - 5"}, "- 5"},
        {{"two signs +-5"}, "+-5"},
        {{"hexadecimal 0x10"}, "0x10"},
        {{"inf"}, "inf"},
        {{"nan"}, "nan"},
        {{"exponent read stops 1e5000"}, "1e5000"},
        {{"beyond extended 1e4999"}, "1e4999"},
        {{"exponent read stops 1e-5000"}, "1e-5000"},
        {{"beyond extended 1e4933"}, "1e4933"},
        {{"tab before"}, "\t1"},
        {{"tab after"}, "1\t"},
        {{"no-break space"}, "1\u00a0"},
        {{"cyrillic letter"}, "1б"},
        {{"arabic-indic digit"}, "\u0661"},
        {{"sign after digits"}, "1-"},
        {{"exponent sign twice"}, "1e+-3"},
        {{"mark after exponent"}, "1e."},
        {{"digits as a whole number beyond extended"}, "1." + std::string(4933, '0')},
        {{"integer beyond extended"}, "2" + std::string(4932, '0')},
        {{"just above half a unit above the largest"}, "1.189731495357231765053512e4932"},
    };
}

class ParseRejectsTest : public testing::TestWithParam<RejectRow> {};

TEST_P(ParseRejectsTest, ConvertErrorWithTheText) {
    test::DecimalMarkScope mark('.');
    const std::string& text = GetParam().text;
    try {
        ParseEntry(text);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(std::string(failure.what()), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseRejectsTest, testing::ValuesIn(RejectRows()), test::RowName);

struct CommaRow : test::Tagged {
    const char* text;
    bool accepted;
    ExtendedValue expected;
};

const CommaRow kCommaRows[] = {
    {{"comma 1,1"}, "1,1", true, EXTENDED(1.1L)},
    {{"point 1.1"}, "1.1", false, ExtendedValue{}},
    {{"no separator 1"}, "1", true, ExtendedValue{1}},
    {{"comma alone"}, ",", true, ExtendedValue{0}},
    {{"point with spaces"}, " 1.1 ", false, ExtendedValue{}},
    {{"comma 5,8"}, "5,8", true, EXTENDED(5.8L)},
    {{"scientific 1,2345679E8"}, "1,2345679E8", true, ExtendedValue{123456790}},
};

class ParseCommaMarkTest : public testing::TestWithParam<CommaRow> {};

TEST_P(ParseCommaMarkTest, CommaOnly) {
    const CommaRow& row = GetParam();
    test::DecimalMarkScope mark(',');
    const std::string text = row.text;
    try {
        const Extended value = ParseEntry(text);
        EXPECT_TRUE(row.accepted) << "accepted";
        EXPECT_TRUE(SameExtended(value, row.expected.value)) << Describe(value);
    } catch (const EConvertError& failure) {
        EXPECT_FALSE(row.accepted) << "rejected";
        EXPECT_EQ(std::string(failure.what()), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseCommaMarkTest, testing::ValuesIn(kCommaRows), test::RowName);

TEST(NumberText, ParseLeavesArithmeticMode) {
    test::DecimalMarkScope mark('.');
    SetArithmeticMode();
    ParseEntry("1e-4999"); // underflow and inexact inside the conversion
    ParseEntry("0.1");
    EXPECT_THROW(ParseEntry("1e4999"), EConvertError);
    EXPECT_TRUE(ArithmeticModeIsSet());
}

struct ResultRow : test::Tagged {
    ExtendedValue value;
    const char* text;
};

const ResultRow kResultRows[] = {
    {{"zero"}, EXTENDED(0.0L), "0.0"},
    {{"negative zero"}, EXTENDED(-0.0L), "0.0"},
    {{"0.04"}, ExtendedValue{0.04}, "0.0"},
    {{"-0.04"}, ExtendedValue{-0.04}, "0.0"},
    {{"1e-300"}, ExtendedValue{1e-300}, "0.0"},
    {{"extended subnormal"}, EXTENDED(1e-4940L), "0.0"},
    {{"0.05 double"}, ExtendedValue{0.05}, "0.1"},
    {{"0.15 double"}, ExtendedValue{0.15}, "0.1"},
    {{"0.25 tie"}, ExtendedValue{0.25}, "0.3"},
    {{"1.25 tie"}, ExtendedValue{1.25}, "1.3"},
    {{"-0.25 tie"}, ExtendedValue{-0.25}, "-0.3"},
    {{"0.35 double below"}, ExtendedValue{0.35}, "0.3"},
    {{"0.45 double above"}, ExtendedValue{0.45}, "0.5"},
    {{"-0.05"}, ExtendedValue{-0.05}, "-0.1"},
    {{"-0.06"}, ExtendedValue{-0.06}, "-0.1"},
    {{"0.96"}, ExtendedValue{0.96}, "1.0"},
    {{"9.95 double below"}, ExtendedValue{9.95}, "9.9"},
    {{"9.96 carry"}, ExtendedValue{9.96}, "10.0"},
    {{"worked example g1"}, ExtendedValue{5.028571428571429}, "5.0"},
    {{"-5.03"}, ExtendedValue{-5.03}, "-5.0"},
    {{"1234567.86"}, ExtendedValue{1234567.86}, "1234567.9"},
    {{"12345678.96"}, ExtendedValue{12345678.96}, "12345679.0"},
    {{"99999999.4"}, ExtendedValue{99999999.4}, "99999999.0"},
    {{"99999999.5"}, ExtendedValue{99999999.5}, "1E8"},
    {{"100000000"}, ExtendedValue{100000000}, "1E8"},
    {{"123456789"}, ExtendedValue{123456789}, "1.2345679E8"},
    {{"-123456789"}, ExtendedValue{-123456789}, "-1.2345679E8"},
    {{"2500000000"}, ExtendedValue{2500000000.0}, "2.5E9"},
    {{"130548302.87"}, ExtendedValue{130548302.87}, "1.305483E8"},
    {{"1e20"}, ExtendedValue{1e20}, "1E20"},
    {{"1e308"}, ExtendedValue{1e308}, "1E308"},
    {{"largest extended"}, kLargestExtended, "1.1897315E4932"},
    {{"g of 1E8 at 30 degrees"}, EXTENDED(0xd.c3f842379337050p+23L), "1.1547344E8"},
};

class FormatResultTest : public testing::TestWithParam<ResultRow> {};

TEST_P(FormatResultTest, PointMark) {
    test::DecimalMarkScope mark('.');
    EXPECT_EQ(FormatResult(GetParam().value.value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatResultTest, testing::ValuesIn(kResultRows), test::RowName);

const ResultRow kResultCommaRows[] = {
    {{"worked example g1"}, ExtendedValue{5.028571428571429}, "5,0"},
    {{"zero"}, EXTENDED(0.0L), "0,0"},
    {{"-0.05"}, ExtendedValue{-0.05}, "-0,1"},
    {{"123456789"}, ExtendedValue{123456789}, "1,2345679E8"},
    {{"1e20"}, ExtendedValue{1e20}, "1E20"},
};

class FormatResultCommaMarkTest : public testing::TestWithParam<ResultRow> {};

TEST_P(FormatResultCommaMarkTest, CommaMark) {
    test::DecimalMarkScope mark(',');
    EXPECT_EQ(FormatResult(GetParam().value.value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatResultCommaMarkTest, testing::ValuesIn(kResultCommaRows), test::RowName);

struct FactorRow : test::Tagged {
    char mark;
    ExtendedValue value;
    const char* text;
};

const FactorRow kFactorRows[] = {
    {{"1.1"}, '.', EXTENDED(1.1L), "1.1"},
    {{"1.2"}, '.', EXTENDED(1.2L), "1.2"},
    {{"1.3"}, '.', EXTENDED(1.3L), "1.3"},
    {{"1"}, '.', EXTENDED(1.0L), "1"},
    {{"-1.1"}, '.', EXTENDED(-1.1L), "-1.1"},
    {{"0.0001"}, '.', EXTENDED(0.0001L), "0.0001"},
    {{"0.00001"}, '.', EXTENDED(0.00001L), "1E-5"},
    {{"one third"}, '.', EXTENDED(0xa.aaaaaaaaaaaaaabp-5L), "0.333333333333333"},
    {{"123456789012345.67"}, '.', EXTENDED(123456789012345.67L), "123456789012346"},
    {{"1e15"}, '.', EXTENDED(1e15L), "1E15"},
    {{"999999999999999"}, '.', EXTENDED(999999999999999.0L), "999999999999999"},
    {{"zero"}, '.', EXTENDED(0.0L), "0"},
    {{"100"}, '.', EXTENDED(100.0L), "100"},
    {{"double 1.1"}, '.', ExtendedValue{1.1}, "1.1"},
    {{"comma 1.1"}, ',', EXTENDED(1.1L), "1,1"},
    {{"comma 1.3"}, ',', EXTENDED(1.3L), "1,3"},
    {{"comma 1"}, ',', EXTENDED(1.0L), "1"},
    {{"comma 0.00001"}, ',', EXTENDED(0.00001L), "1E-5"},
    {{"comma 2.5e-7"}, ',', EXTENDED(2.5e-7L), "2,5E-7"},
    // 18 digits of the subnormal nearest to 1e-4940: 999999999996053252e-4958.
    {{"extended subnormal"}, '.', EXTENDED(1e-4940L), "9.99999999996053E-4941"},
    {{"largest extended"}, '.', kLargestExtended, "1.18973149535723E4932"},
    // A decimal tie at the 18th digit goes to the even ...500, which the cut
    // to 15 digits then rounds up.
    {{"tie at the 18th digit 1000000000000004995"}, '.', EXTENDED(1000000000000004995.0L), "1.00000000000001E18"},
};

class FormatFactorTest : public testing::TestWithParam<FactorRow> {};

TEST_P(FormatFactorTest, UnderItsMark) {
    test::DecimalMarkScope scope(GetParam().mark);
    EXPECT_EQ(FormatFactor(GetParam().value.value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatFactorTest, testing::ValuesIn(kFactorRows), test::RowName);

// The first rounding of both formatters, where a number is too large or too
// small for the short way: 18 significant digits, to nearest, a tie to the
// even digit.
struct DigitsRow : test::Tagged {
    ExtendedValue value;
    const char* digits;
    int exponent;
};

const DigitsRow kDigitsRows[] = {
    {{"tie after an odd digit 1000000000000004995"}, EXTENDED(1000000000000004995.0L), "100000000000000500", 18},
    {{"tie after an even digit 1000000000000004985"}, EXTENDED(1000000000000004985.0L), "100000000000000498", 18},
    {{"above the half 1000000000000004986"}, EXTENDED(1000000000000004986.0L), "100000000000000499", 18},
    {{"below the half 1000000000000004984"}, EXTENDED(1000000000000004984.0L), "100000000000000498", 18},
    // 2101 · 2^-21 = 0.001001834869384765625 and 2103 · 2^-21 =
    // 0.001002788543701171875 end in a tie at the 18th digit.
    {{"tie after an even digit 2101 * 2^-21"}, EXTENDED(0x835p-21L), "100183486938476562", -3},
    {{"tie after an odd digit 2103 * 2^-21"}, EXTENDED(0x837p-21L), "100278854370117188", -3},
    {{"carry into a new digit 9999999999999999999"}, EXTENDED(9999999999999999999.0L), "100000000000000000", 19},
    {{"2^64 - 1 18446744073709551615"}, EXTENDED(18446744073709551615.0L), "184467440737095516", 19},
    {{"2^100 1267650600228229401496703205376"}, EXTENDED(0x1p100L), "126765060022822940", 30},
    {{"2^-100 7.8886090522101180541172856528278622967529296875e-31"}, EXTENDED(0x1p-100L), "788860905221011805", -31},
    {{"largest extended 1.18973149535723176502e4932"}, kLargestExtended, "118973149535723177", 4932},
    {{"smallest subnormal 3.64519953188247460252e-4951"}, EXTENDED(0x1p-16445L), "364519953188247460", -4951},
};

class EighteenDigitsTest : public testing::TestWithParam<DigitsRow> {};

TEST_P(EighteenDigitsTest, DigitsAndExponent) {
    const Digits d = EighteenDigitsOf(GetParam().value.value);
    EXPECT_EQ(std::string(d.digits.data(), d.count), GetParam().digits);
    EXPECT_EQ(d.exponent, GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(Rows, EighteenDigitsTest, testing::ValuesIn(kDigitsRows), test::RowName);

// The inputs of the round trip, from a generator of fixed seed: the same
// numbers on every run and every build.
class Inputs {
public:
    explicit Inputs(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Bits64() { return engine_(); }
    // In [0, 1), of 53 random bits.
    double Fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    // In [low, high).
    int Between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low));
    }

private:
    std::mt19937_64 engine_;
};

struct MarkRow : test::Tagged {
    char mark;
};

const MarkRow kMarkRows[] = {{{"point"}, '.'}, {{"comma"}, ','}};

class ResultTextRoundTripTest : public testing::TestWithParam<MarkRow> {};

// Every text the result box shows must read back, under the same mark, as a
// number that is shown as the same text.
TEST_P(ResultTextRoundTripTest, ReadsBackAsShown) {
    test::DecimalMarkScope scope(GetParam().mark);
    Inputs random(20261216);
    for (int i = 0; i < 200000; ++i) {
        long double host = 0;
        std::optional<Extended> wide;
        switch (i % 4) {
        case 0: { // any finite double
            const std::uint64_t bits = random.Bits64();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d))
                continue;
            host = d;
            break;
        }
        case 1: // results of ordinary size
            host = (random.Fraction() - 0.5) * std::pow(10.0, random.Between(-3, 12));
            break;
        case 2: // near the half-way points of one decimal
            host = (static_cast<long double>(random.Between(0, 2000000)) + 0.5L) / 10 +
                   (random.Fraction() - 0.5) * 1e-9;
            break;
        default: { // anything in the extended range: (f + 0.5) · 2^k, f of 53 bits in [0, 1)
            const std::uint64_t f = random.Bits64() >> 11;
            const long k = random.Between(-16400, 16383);
            const bool negative = random.Between(0, 2) == 0;
            wide = ExtendedFromParts<Extended>(negative, f + (std::uint64_t{1} << 52), k - 53);
            break;
        }
        }
        const Extended value = wide ? *wide : FromLongDouble(host);
        const std::string text = FormatResult(value);
        Extended back(0.0);
        try {
            back = ParseEntry(text);
        } catch (const EConvertError&) {
            FAIL() << text << " does not parse, from " << Describe(value);
        }
        const std::string again = FormatResult(back);
        if (again != text) {
            FAIL() << text << " -> " << again << ", from " << Describe(value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ResultTextRoundTripTest, testing::ValuesIn(kMarkRows), test::RowName);

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// The C library's locales, named by LC_ALL as a user's session names them.
// (In a browser the C library has none: the page reads the mark from the
// browser's languages, which the browser suites change.)
// (On Windows the mark comes from the regional settings instead, and the
// Windows build checks it there under wine.)
struct LocaleRow : test::Tagged {
    const char* locale;
    char mark;
};

const LocaleRow kLocaleRows[] = {
    {{"C locale point"}, "C", '.'},
    {{"Russian comma"}, "ru_RU.UTF-8", ','},
    {{"two-byte separator falls back to point"}, "ps_AF.UTF-8", '.'},
    {{"not installed falls back to point"}, "xx_NOWHERE.UTF-8", '.'},
};

// An environment variable as it was (or unset) at the end of a scope.
class EnvironmentScope {
public:
    explicit EnvironmentScope(const char* name) : name_(name) {
        if (const char* old = std::getenv(name))
            saved_ = old;
    }
    ~EnvironmentScope() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class ReadDecimalMarkTest : public testing::TestWithParam<LocaleRow> {};

TEST_P(ReadDecimalMarkTest, FromLocale) {
    const std::string locale = GetParam().locale;
    // The fallback rows prove nothing unless the locale is there (or, for
    // xx_NOWHERE, is truly absent).
    if (locale == "xx_NOWHERE.UTF-8") {
        ASSERT_FALSE(test::LocaleInstalled(locale.c_str()));
    } else if (!test::LocaleInstalled(locale.c_str())) {
        FAIL() << test::MissingLocale(locale.c_str());
    }
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string numericBefore = before ? before : "";
    char observed = '?';
    {
        const EnvironmentScope all("LC_ALL");
        const EnvironmentScope numeric("LC_NUMERIC");
        setenv("LC_ALL", locale.c_str(), 1);
        test::DecimalMarkScope scope('?');
        ReadDecimalMark();
        observed = DecimalMark;
    }
    EXPECT_EQ(observed, GetParam().mark);
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), numericBefore);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadDecimalMarkTest, testing::ValuesIn(kLocaleRows), test::RowName);
#endif

} // namespace
