// The portable calc::Uint128 (built here with BW_PORTABLE_UINT128) against
// the compiler's unsigned __int128, at the edges of its two halves.
#include "calc/uint128.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using calc::Uint128;
__extension__ using Native = unsigned __int128;

namespace {

constexpr std::uint64_t kOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

template <class U>
U Make(std::uint64_t high, std::uint64_t low) {
    return (U(high) << 64) | U(low);
}

// 32 hexadecimal digits.
template <class U>
std::string Hex(U x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(std::uint64_t(x >> 64)),
                  static_cast<unsigned long long>(std::uint64_t(x)));
    return buffer;
}

TEST(Uint128, Conversions) {
    EXPECT_EQ(Hex(Uint128(-1)), Hex(Native(-1)));
    EXPECT_EQ(Hex(Uint128(std::uint32_t{0xFFFFFFFFu})), "000000000000000000000000ffffffff");
    EXPECT_EQ(static_cast<std::uint32_t>(Make<Uint128>(1, 0x123456789u)), 0x23456789u);
    EXPECT_EQ(static_cast<std::uint64_t>(Make<Uint128>(1, 5)), std::uint64_t{5});
    EXPECT_FALSE(static_cast<bool>(Uint128(0)));
    EXPECT_TRUE(static_cast<bool>(Make<Uint128>(1, 0)));
}

struct OperandRow : test::Tagged {
    std::uint64_t aHigh;
    std::uint64_t aLow;
    std::uint64_t bHigh;
    std::uint64_t bLow;
};

const OperandRow kOperandRows[] = {
    {{"0 and 0"}, 0, 0, 0, 0},
    {{"low all ones and 1"}, 0, kOnes, 0, 1},
    {{"2^64 and 1"}, 1, 0, 0, 1},
    {{"0 and 1"}, 0, 0, 0, 1},
    {{"all ones and 1"}, kOnes, kOnes, 0, 1},
    {{"all ones and all ones"}, kOnes, kOnes, kOnes, kOnes},
    {{"2^127 and 2^63"}, kTop, 0, 0, kTop},
    {{"equal high, low smaller"}, 7, 1, 7, 2},
    {{"high larger, low smaller"}, 8, 0, 7, kOnes},
    {{"mixed digits"}, 0x0123456789ABCDEFu, 0xFEDCBA9876543210u, 0x00000000F0F0F0F0u, 0x0F0F0F0F12345678u},
};

class AgainstNativeTest : public testing::TestWithParam<OperandRow> {};

TEST_P(AgainstNativeTest, EveryOperator) {
    const OperandRow& row = GetParam();
    const auto a = Make<Uint128>(row.aHigh, row.aLow);
    const auto b = Make<Uint128>(row.bHigh, row.bLow);
    const auto x = Make<Native>(row.aHigh, row.aLow);
    const auto y = Make<Native>(row.bHigh, row.bLow);
    EXPECT_EQ(Hex(a), Hex(x));
    EXPECT_EQ(Hex(a + b), Hex(x + y));
    EXPECT_EQ(Hex(a - b), Hex(x - y));
    EXPECT_EQ(Hex(b - a), Hex(y - x));
    EXPECT_EQ(Hex(a * b), Hex(x * y));
    EXPECT_EQ(Hex(a & b), Hex(x & y));
    EXPECT_EQ(Hex(a | b), Hex(x | y));
    if (y != 0) {
        EXPECT_EQ(Hex(a / b), Hex(x / y));
        EXPECT_EQ(Hex(a % b), Hex(x % y));
    }
    if (x != 0) {
        EXPECT_EQ(Hex(b / a), Hex(y / x));
        EXPECT_EQ(Hex(b % a), Hex(y % x));
    }
    EXPECT_EQ(a == b, x == y);
    EXPECT_EQ(a != b, x != y);
    EXPECT_EQ(a < b, x < y);
    EXPECT_EQ(a > b, x > y);
    EXPECT_EQ(a <= b, x <= y);
    EXPECT_EQ(a >= b, x >= y);
    auto next = a;
    auto nativeNext = x;
    EXPECT_EQ(Hex(++next), Hex(++nativeNext));
}

INSTANTIATE_TEST_SUITE_P(Rows, AgainstNativeTest, testing::ValuesIn(kOperandRows), test::RowName);

struct ProductRow : test::Tagged {
    std::uint64_t a;
    std::uint64_t b;
    const char* product;
};

const ProductRow kProductRows[] = {
    {{"all ones squared"}, kOnes, kOnes, "fffffffffffffffe0000000000000001"},
    {{"2^32 squared"}, std::uint64_t{1} << 32, std::uint64_t{1} << 32, "00000000000000010000000000000000"},
    {{"(2^32-1)(2^32+1)"}, 0xFFFFFFFFu, 0x100000001u, "0000000000000000ffffffffffffffff"},
    {{"high halves all ones"}, 0xFFFFFFFF00000000u, 0xFFFFFFFF00000000u, "fffffffe000000010000000000000000"},
    {{"low halves all ones"}, 0xFFFFFFFFu, 0xFFFFFFFFu, "0000000000000000fffffffe00000001"},
    {{"2^63 times 2"}, kTop, 2, "00000000000000010000000000000000"},
    {{"all ones times 0"}, kOnes, 0, "00000000000000000000000000000000"},
};

class ProductTest : public testing::TestWithParam<ProductRow> {};

TEST_P(ProductTest, OfTwoHalves) {
    const ProductRow& row = GetParam();
    EXPECT_EQ(Hex(Uint128(row.a) * row.b), row.product);
    EXPECT_EQ(Hex(Native(row.a) * row.b), row.product);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProductTest, testing::ValuesIn(kProductRows), test::RowName);

struct ShiftRow : test::Named {
    std::uint64_t high;
    std::uint64_t low;
    int n;
};

std::vector<ShiftRow> ShiftRows() {
    std::vector<ShiftRow> rows;
    for (int n : {0, 1, 31, 32, 63, 64, 65, 127}) {
        const std::string by = " by " + std::to_string(n);
        rows.push_back({{"all ones" + by}, kOnes, kOnes, n});
        rows.push_back({{"top bits of both halves" + by}, kTop, kTop, n});
        rows.push_back({{"low bit of both halves" + by}, 1, 1, n});
    }
    return rows;
}

class ShiftTest : public testing::TestWithParam<ShiftRow> {};

TEST_P(ShiftTest, LeftAndRight) {
    const ShiftRow& row = GetParam();
    const int n = row.n;
    const auto a = Make<Uint128>(row.high, row.low);
    const auto x = Make<Native>(row.high, row.low);
    EXPECT_EQ(Hex(a << n), Hex(x << n));
    EXPECT_EQ(Hex(a >> n), Hex(x >> n));
    auto left = a;
    auto right = a;
    left <<= n;
    right >>= n;
    EXPECT_EQ(Hex(left), Hex(x << n));
    EXPECT_EQ(Hex(right), Hex(x >> n));
}

INSTANTIATE_TEST_SUITE_P(Rows, ShiftTest, testing::ValuesIn(ShiftRows()), test::RowName);

struct DivisionRow : test::Tagged {
    std::uint64_t aHigh;
    std::uint64_t aLow;
    std::uint64_t bHigh;
    std::uint64_t bLow;
    const char* quotient;
    const char* remainder;
};

const DivisionRow kDivisionRows[] = {
    {{"2^127 / 3"}, kTop, 0, 0, 3, "2aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "00000000000000000000000000000002"},
    // A significand over the next as in the extended division: 65 bits.
    {{"(2^64-1)·2^64 / 2^63"}, kOnes, 0, 0, kTop, "0000000000000001fffffffffffffffe",
     "00000000000000000000000000000000"},
    {{"2^127 / (2^64-1)"}, kTop, 0, 0, kOnes, "00000000000000008000000000000000", "00000000000000008000000000000000"},
    {{"all ones / 1"}, kOnes, kOnes, 0, 1, "ffffffffffffffffffffffffffffffff", "00000000000000000000000000000000"},
    {{"all ones / 2^64"}, kOnes, kOnes, 1, 0, "0000000000000000ffffffffffffffff", "0000000000000000ffffffffffffffff"},
    {{"smaller / larger"}, 1, 0, 1, 1, "00000000000000000000000000000000", "00000000000000010000000000000000"},
    {{"equal"}, 5, 9, 5, 9, "00000000000000000000000000000001", "00000000000000000000000000000000"},
    {{"100 / 7 within 64 bits"}, 0, 100, 0, 7, "0000000000000000000000000000000e", "00000000000000000000000000000002"},
};

class DivisionTest : public testing::TestWithParam<DivisionRow> {};

TEST_P(DivisionTest, QuotientAndRemainder) {
    const DivisionRow& row = GetParam();
    const auto a = Make<Uint128>(row.aHigh, row.aLow);
    const auto b = Make<Uint128>(row.bHigh, row.bLow);
    EXPECT_EQ(Hex(a / b), row.quotient);
    EXPECT_EQ(Hex(a % b), row.remainder);
    EXPECT_EQ(Hex(Make<Native>(row.aHigh, row.aLow) / Make<Native>(row.bHigh, row.bLow)), row.quotient);
    EXPECT_EQ(Hex(Make<Native>(row.aHigh, row.aLow) % Make<Native>(row.bHigh, row.bLow)), row.remainder);
}

INSTANTIATE_TEST_SUITE_P(Rows, DivisionTest, testing::ValuesIn(kDivisionRows), test::RowName);

} // namespace
