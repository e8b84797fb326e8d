// The big integer of the software path's exact decimal conversions, against
// numbers worked out by hand (written in decimal, their quotients in hex).
//
//   ShiftedRight(bits, lost)  -> floor(x / 2^bits); lost exactly when a bit
//                                below 2^bits is set: 2^100 + 2^37 by 38
//                                -> 2^62, lost; 2^100 + 2^38 by 38 -> 2^62 + 1
//   DivideSmall(a, b)         -> floor(a / b), and a becomes a mod b
//   MultiplyByPower(5, k), then ShiftLeft(k) -> x · 10^k
#include "calc/big_unsigned.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using calc::BigUnsigned;
using calc::Uint128;

namespace {

// 32 hexadecimal digits.
std::string Hex(Uint128 x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(std::uint64_t(x >> 64)),
                  static_cast<unsigned long long>(std::uint64_t(x)));
    return buffer;
}

BigUnsigned FromText(const std::string& decimal) { return BigUnsigned::FromDecimal(decimal); }

bool Same(const BigUnsigned& a, const BigUnsigned& b) { return BigUnsigned::Compare(a, b) == 0; }

struct ShiftRow : test::Tagged {
    const char* number;
    int bits;
    const char* quotient;
    bool lost;
};

// 2^38 cuts a 32-bit limb after its sixth bit, 2^33 after its first and 2^63
// before its last; 2^64 falls on a limb boundary.
const ShiftRow kShiftRows[] = {
    {{"2^100 + 2^37 by 38"}, "1267650600228229401634142158848", 38, "00000000000000004000000000000000", true},
    {{"2^100 + 2^38 by 38"}, "1267650600228229401771581112320", 38, "00000000000000004000000000000001", false},
    {{"2^100 + 2^32 by 38"}, "1267650600228229401500998172672", 38, "00000000000000004000000000000000", true},
    {{"2^100 + 2^31 by 38"}, "1267650600228229401498850689024", 38, "00000000000000004000000000000000", true},
    {{"2^100 + 1 by 38"}, "1267650600228229401496703205377", 38, "00000000000000004000000000000000", true},
    {{"2^100 by 38"}, "1267650600228229401496703205376", 38, "00000000000000004000000000000000", false},
    {{"(2^64 - 1) * 2^38 by 38"}, "5070602400912917605711934914560", 38, "0000000000000000ffffffffffffffff", false},
    {{"2^100 + 2^63 by 64"}, "1267650600237452773533557981184", 64, "00000000000000000000001000000000", true},
    {{"2^100 + 2^64 by 64"}, "1267650600246676145570412756992", 64, "00000000000000000000001000000001", false},
    {{"2^90 + 2^32 by 33"}, "1237940039285380279194091520", 33, "00000000000000000200000000000000", true},
    {{"2^90 + 2^33 by 33"}, "1237940039285380283489058816", 33, "00000000000000000200000000000001", false},
    {{"2^120 + 2^62 by 63"}, "1329227995784915877515493078707732480", 63, "00000000000000000200000000000000", true},
    {{"2^120 + 2^63 by 63"}, "1329227995784915882127179097135120384", 63, "00000000000000000200000000000001", false},
    {{"2^199 + 2^72 + 2^71 by 72"}, "803469022129495137770981046170581301268185046615700885471232", 72, "80000000000000000000000000000001", true},
    {{"2^40 - 1 by 8"}, "1099511627775", 8, "000000000000000000000000ffffffff", true},
    {{"2^128 - 1 by 0"}, "340282366920938463463374607431768211455", 0, "ffffffffffffffffffffffffffffffff", false},
    {{"12345 by 0"}, "12345", 0, "00000000000000000000000000003039", false},
    {{"2^10 + 1 by 200"}, "1025", 200, "00000000000000000000000000000000", true},
};

class ShiftedRightTest : public testing::TestWithParam<ShiftRow> {};

TEST_P(ShiftedRightTest, QuotientAndLostBits) {
    const ShiftRow& row = GetParam();
    bool observed = !row.lost;
    EXPECT_EQ(Hex(FromText(row.number).ShiftedRight(row.bits, observed)), row.quotient);
    EXPECT_EQ(observed, row.lost);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShiftedRightTest, testing::ValuesIn(kShiftRows), test::RowName);

struct DivisionRow : test::Tagged {
    const char* dividend;
    const char* divisor;
    const char* quotient;
    const char* remainder;
};

const DivisionRow kDivisionRows[] = {
    {{"2^200 + 5 by 2^140"}, "1606938044258990275541962092341162602522202993782792835301381", "1393796574908163946345982392040522594123776", "00000000000000001000000000000000", "5"},
    {{"10^40 by 10^20"}, "10000000000000000000000000000000000000000", "100000000000000000000", "00000000000000056bc75e2d63100000", "0"},
    {{"10^40 + 7 by 3 * 10^20"}, "10000000000000000000000000000000000000007", "300000000000000000000", "0000000000000001ce97ca0f21055555", "100000000000000000007"},
    {{"10^60 - 1 by 10^40"}, "999999999999999999999999999999999999999999999999999999999999", "10000000000000000000000000000000000000000", "00000000000000056bc75e2d630fffff", "9999999999999999999999999999999999999999"},
    {{"7 by 10"}, "7", "10", "00000000000000000000000000000000", "7"},
    {{"a number by itself"}, "12345678901234567890123", "12345678901234567890123", "00000000000000000000000000000001", "0"},
    {{"the largest quotient"}, "340282366920938463463374607432108493822920938463463374607431768211455", "1000000000000000000000000000001", "ffffffffffffffffffffffffffffffff", "1000000000000000000000000000000"},
    {{"2^100 + 12345 by 3"}, "1267650600228229401496703217721", "3", "00000005555555555555555555556568", "1"},
    {{"by 2^96 + 1"}, "119821985187336175306251653901969834090693655241958108408553655791", "79228162514264337593543950337", "0123456789abcdef0123456789abcdef", "79228162514264337593543950336"},
    {{"(10^30 + 1) * 2^64 by 10^30 + 1"}, "18446744073709551616000000000018446744073709551616", "1000000000000000000000000000001", "00000000000000010000000000000000", "0"},
    {{"5^120 by 5^70"}, "752316384526264005099991383822237233803945956334136013765601092018187046051025390625", "8470329472543003390683225006796419620513916015625", "00111b0ec57e6499a1f4b1014d3f6d59", "0"},
    {{"5^120 + 1 by 5^70"}, "752316384526264005099991383822237233803945956334136013765601092018187046051025390626", "8470329472543003390683225006796419620513916015625", "00111b0ec57e6499a1f4b1014d3f6d59", "1"},
    {{"5^120 - 1 by 5^70"}, "752316384526264005099991383822237233803945956334136013765601092018187046051025390624", "8470329472543003390683225006796419620513916015625", "00111b0ec57e6499a1f4b1014d3f6d58", "8470329472543003390683225006796419620513916015624"},
};

class DivideSmallTest : public testing::TestWithParam<DivisionRow> {};

TEST_P(DivideSmallTest, QuotientAndRemainder) {
    const DivisionRow& row = GetParam();
    BigUnsigned rest = FromText(row.dividend);
    EXPECT_EQ(Hex(BigUnsigned::DivideSmall(rest, FromText(row.divisor))), row.quotient);
    EXPECT_TRUE(Same(rest, FromText(row.remainder)));
    EXPECT_EQ(rest.IsZero(), std::string(row.remainder) == "0");
}

INSTANTIATE_TEST_SUITE_P(Rows, DivideSmallTest, testing::ValuesIn(kDivisionRows), test::RowName);

struct PowerRow : test::Named {
    std::string start;
    int exponent;
};

// m · 5^k · 2^k and m · 10^k are m followed by k zeros.
std::vector<PowerRow> PowerRows() {
    std::vector<PowerRow> rows;
    for (const int k : {0, 1, 13, 14, 27, 28, 100, 1000, 4951, 9884})
        for (const char* m : {"1", "7", "18446744073709551615"})
            rows.push_back({{std::string(m) + " * 10^" + std::to_string(k)}, m, k});
    return rows;
}

class PowersTest : public testing::TestWithParam<PowerRow> {};

TEST_P(PowersTest, FivesThenShiftAsTens) {
    const PowerRow& row = GetParam();
    const BigUnsigned expected = FromText(row.start + std::string(row.exponent, '0'));
    BigUnsigned viaFives = FromText(row.start);
    viaFives.MultiplyByPower(5, row.exponent);
    viaFives.ShiftLeft(row.exponent);
    EXPECT_TRUE(Same(viaFives, expected));
    BigUnsigned viaTens = FromText(row.start);
    viaTens.MultiplyByPower(10, row.exponent);
    EXPECT_TRUE(Same(viaTens, expected));
    EXPECT_EQ(viaTens.BitLength(), expected.BitLength());
}

INSTANTIATE_TEST_SUITE_P(Rows, PowersTest, testing::ValuesIn(PowerRows()), test::RowName);

// 5^13 = 1220703125 is the largest power of five of one limb.
TEST(BigUnsigned, SmallPowers) {
    BigUnsigned x = FromText("3");
    x.MultiplyByPower(5, 13);
    EXPECT_TRUE(Same(x, FromText("3662109375")));
    x = FromText("1");
    x.MultiplyByPower(5, 14);
    EXPECT_TRUE(Same(x, FromText("6103515625")));
    bool lost = true;
    EXPECT_EQ(Hex(x.ShiftedRight(0, lost)), "0000000000000000000000016bcc41e9");
    EXPECT_FALSE(lost);
}

} // namespace
