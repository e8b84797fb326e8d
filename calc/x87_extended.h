#pragma once
// The hardware path: long double is the x87 unit's 80-bit extended format,
// its operations are the unit's own in the mode SetArithmeticMode sets, and
// the decimal conversions beyond the exact short ways are the C library's,
// exact to the last bit in that mode:
//
//   NearestToDecimal<long double>(digits, power) -> strtold of "digits e power"
//   EighteenDigitsOf(x)                         -> printf "%.17Le" of x
// Only where long double is that format (see calc/extended.h).

#include "calc/decimal_digits.h"
#include "calc/extended_parts.h"

#include <cmath>
#include <string_view>

namespace calc {

inline bool IsInfinite(long double x) { return std::isinf(x); }
inline bool SignBit(long double x) { return std::signbit(x); }
inline long double Abs(long double x) { return std::fabs(x); }

inline ExtendedParts Decompose(long double magnitude) {
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64L};
}

template <>
inline long double ExtendedFromParts<long double>(bool negative, std::uint64_t significand,
                                                  long exponent) {
    // Beyond ±20000 the result is infinite or zero whatever the int holds.
    const int e = static_cast<int>(exponent < -20000 ? -20000 : exponent > 20000 ? 20000 : exponent);
    const long double x = std::ldexp(static_cast<long double>(significand), e);
    return negative ? -x : x;
}

template <>
long double NearestToDecimal<long double>(std::string_view digits, long long power);

Digits EighteenDigitsOf(long double magnitude);

} // namespace calc
