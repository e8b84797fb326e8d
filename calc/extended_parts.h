#pragma once
// Bit-level access to an extended number, the same on both paths of the
// number type (the x87 unit's long double and the software type):
//
//   Decompose(x), x positive and finite, not zero -> {significand, exponent}
//       with x = significand · 2^exponent and the significand's top bit set
//       (subnormal numbers too): 1 -> {0x8000000000000000, -63}
//   ExtendedFromParts<X>(negative, significand, exponent)
//       -> ±significand · 2^exponent, exact where the format holds it,
//          rounded to nearest (ties to even) otherwise, ±infinity beyond it

#include <cstdint>

namespace calc {

struct ExtendedParts {
    std::uint64_t significand = 0;
    long exponent = 0;
};

template <class X>
X ExtendedFromParts(bool negative, std::uint64_t significand, long exponent);

} // namespace calc
