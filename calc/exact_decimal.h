#pragma once
// Decimal conversions of the software path in exact integer arithmetic,
// where the hardware path asks the C library (strtold, printf):
//
//   NearestToDecimal<SoftExtended>(digits, power)
//       -> the extended number nearest to digits · 10^power, ties to even;
//          ±infinity beyond the largest finite, 0 below half the smallest
//          subnormal ("1", -4952 -> 0; "1", 4933 -> infinity)
//   EighteenDigitsOf(x), x positive and finite
//       -> 18 significant digits of x, nearest, ties to even, whatever its
//          size (an extended subnormal, the largest finite)

#include "calc/decimal_digits.h"
#include "calc/soft_extended.h"

#include <string_view>

namespace calc {

template <>
SoftExtended NearestToDecimal<SoftExtended>(std::string_view digits, long long power);

Digits EighteenDigitsOf(SoftExtended magnitude);

} // namespace calc
