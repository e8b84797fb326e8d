// The order of extended numbers, as IEEE 754 orders them: by value, so that
// of two negative numbers the one of larger magnitude is the smaller, and
// -0 equals +0.
//
//   -2 < -1            -> true     -1 < -2            -> false
//   -1.5 < -1.25       -> true     (same exponent, the significand decides)
//   -4 < -3            -> true     (the exponent decides before the significand)
//   -1 < -1            -> false    -1 == -1           -> true
//   -infinity < -largest, -1 < -0, -0 == +0
#include "extended_value.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace calc;

namespace {

ExtendedValue Infinite(bool negative) {
    ExtendedValue x;
    x.value = Extended(negative ? -HUGE_VAL : HUGE_VAL);
    return x;
}

// The smallest subnormal, 2^-16445, and the largest one, (2^63 - 1) · 2^-16445.
const ExtendedValue kSmallestSubnormal = EXTENDED(0x1p-16445L);
const ExtendedValue kLargestSubnormal = EXTENDED(0x7fffffffffffffffp-16445L);
const ExtendedValue kSmallestNormal = EXTENDED(0x1p-16382L);

struct OrderRow : test::Tagged {
    ExtendedValue a;
    ExtendedValue b;
    bool less;
    bool greater;
    bool equal;
};

const OrderRow kOrderRows[] = {
    // Two negative numbers.
    {{"-2 vs -1"}, EXTENDED(-2.0L), EXTENDED(-1.0L), true, false, false},
    {{"-1 vs -2"}, EXTENDED(-1.0L), EXTENDED(-2.0L), false, true, false},
    {{"-1 vs -1"}, EXTENDED(-1.0L), EXTENDED(-1.0L), false, false, true},
    {{"-1.5 vs -1.25"}, EXTENDED(-1.5L), EXTENDED(-1.25L), true, false, false},
    {{"-1.25 vs -1.5"}, EXTENDED(-1.25L), EXTENDED(-1.5L), false, true, false},
    {{"-4 vs -3"}, EXTENDED(-4.0L), EXTENDED(-3.0L), true, false, false},
    {{"-3 vs -4"}, EXTENDED(-3.0L), EXTENDED(-4.0L), false, true, false},
    {{"-1.1 vs its neighbour above"}, EXTENDED(-0x8.ccccccccccccccdp-3L), EXTENDED(-0x8.cccccccccccccccp-3L), true, false, false},
    {{"-largest vs -1"}, -kLargestExtended, EXTENDED(-1.0L), true, false, false},
    {{"-infinity vs -largest"}, Infinite(true), -kLargestExtended, true, false, false},
    {{"-largest vs -infinity"}, -kLargestExtended, Infinite(true), false, true, false},
    {{"-smallest normal vs -largest subnormal"}, -kSmallestNormal, -kLargestSubnormal, true, false, false},
    {{"-largest subnormal vs -smallest normal"}, -kLargestSubnormal, -kSmallestNormal, false, true, false},
    {{"-smallest subnormal vs -smallest subnormal"}, -kSmallestSubnormal, -kSmallestSubnormal, false, false, true},
    // A negative number and a zero, and the two zeros.
    {{"-1 vs -0"}, EXTENDED(-1.0L), EXTENDED(-0.0L), true, false, false},
    {{"-0 vs -1"}, EXTENDED(-0.0L), EXTENDED(-1.0L), false, true, false},
    {{"-smallest subnormal vs -0"}, -kSmallestSubnormal, EXTENDED(-0.0L), true, false, false},
    {{"-0 vs +0"}, EXTENDED(-0.0L), EXTENDED(0.0L), false, false, true},
    {{"-0 vs -0"}, EXTENDED(-0.0L), EXTENDED(-0.0L), false, false, true},
    // Mixed signs and two positive numbers, against which the negative rows read.
    {{"-1 vs 1"}, EXTENDED(-1.0L), EXTENDED(1.0L), true, false, false},
    {{"1 vs -2"}, EXTENDED(1.0L), EXTENDED(-2.0L), false, true, false},
    {{"1 vs 2"}, EXTENDED(1.0L), EXTENDED(2.0L), true, false, false},
    {{"1.5 vs 1.25"}, EXTENDED(1.5L), EXTENDED(1.25L), false, true, false},
    {{"3 vs 4"}, EXTENDED(3.0L), EXTENDED(4.0L), true, false, false},
    {{"2 vs 2"}, EXTENDED(2.0L), EXTENDED(2.0L), false, false, true},
};

class OrderTest : public testing::TestWithParam<OrderRow> {};

TEST_P(OrderTest, ByValue) {
    const OrderRow& row = GetParam();
    EXPECT_EQ(row.a.value < row.b.value, row.less);
    EXPECT_EQ(row.a.value > row.b.value, row.greater);
    EXPECT_EQ(row.a.value == row.b.value, row.equal);
}

INSTANTIATE_TEST_SUITE_P(Rows, OrderTest, testing::ValuesIn(kOrderRows), test::RowName);

} // namespace
