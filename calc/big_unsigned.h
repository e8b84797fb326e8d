#pragma once
// A small unsigned big integer for the exact decimal conversions of the
// software path: texts of thousands of digits, powers of ten and of five up
// to ten thousand, and the few bits of a quotient that a rounding needs.
//
//   FromDecimal("12345678901234567890123") -> that number
//   x.MultiplyBy(y)                        -> x · y
//   x.MultiplyByPower(5, 3)                -> x · 125
//   x.ShiftLeft(k)                         -> x · 2^k
//   DivideSmall(a, b), b not 0, a < b · 2^128
//                                          -> floor(a / b); a becomes a mod b

#include "calc/soft_extended.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace calc {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(Uint128 value);
    static BigUnsigned FromDecimal(std::string_view digits);

    void MultiplyBy(std::uint32_t factor);
    void MultiplyBy(const BigUnsigned& factor);
    void MultiplyByPower(std::uint32_t base, long exponent);
    void ShiftLeft(long bits);
    long BitLength() const;
    bool IsZero() const { return limbs_.empty(); }
    // floor(this / 2^bits), which must fit 128 bits; lost tells whether any
    // bit below was set.
    Uint128 ShiftedRight(long bits, bool& lost) const;

    static int Compare(const BigUnsigned& a, const BigUnsigned& b);
    static Uint128 DivideSmall(BigUnsigned& dividend, const BigUnsigned& divisor);

private:
    // this − factor · b · 2^(32 · limbs), which must not be negative.
    void SubtractMultiple(const BigUnsigned& b, std::uint64_t factor, std::size_t limbs);
    // a against b · 2^(32 · limbs): -1, 0 or 1.
    static int CompareShifted(const BigUnsigned& a, const BigUnsigned& b, std::size_t limbs);
    void Trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no zero on top
};

} // namespace calc
