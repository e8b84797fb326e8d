#pragma once
// The first rounding of every written number: 18 significant decimal digits
// of a positive finite number, correctly rounded with ties to even,
//   value ≈ d0.d1…d17 × 10^exponent   (fewer digits once cut)
//   5.028571428571429 -> "502857142857142900", exponent 0
// and, for reading, the number nearest to a whole decimal number times a
// power of ten:
//   NearestToDecimal<X>("11", -1)  -> the number nearest to 1.1
//   NearestToDecimal<X>("1", 4933) -> infinity (beyond the extended range)
//   NearestToDecimal<X>("1", -4960) -> 0 (below half the smallest subnormal)
// Each path of the number type gives both its own way.

#include <array>
#include <string_view>

namespace calc {

struct Digits {
    std::array<char, 20> digits{};
    int count = 0;
    int exponent = 0;
};

// digits: a whole number without leading zeros, at least one digit.
template <class X>
X NearestToDecimal(std::string_view digits, long long power);

} // namespace calc
