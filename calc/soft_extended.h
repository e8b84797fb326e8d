#pragma once
// The 80-bit extended format in software: sign, 15-bit exponent and a 64-bit
// significand with its explicit integer bit, and the operations the
// calculation does in it, bit for bit as the x87 unit does them with a 64-bit
// precision, rounding to nearest with ties to even and every exception
// masked. Integer code only: it needs no floating-point unit and no mode.
//
//   SoftExtended(0.1)                     -> the double 0.1, widened exactly
//   SoftExtended(1.0) / SoftExtended(3.0) -> 0xa.aaaaaaaaaaaaaabp-5
//   a product or quotient halfway between two neighbours
//                                         -> the neighbour whose last bit is 0
//   a result beyond 0xf.fffffffffffffffp+16380 (after rounding) -> ±infinity
//   a result below 2^-16382               -> subnormal, down to 2^-16445,
//                                            then zero, silently
//   x / 0 with x not 0 -> ±infinity; 0 / 0, 0 · infinity -> NaN
//   static_cast<double>(x)                -> the nearest double, ties to even,
//                                            subnormal doubles included,
//                                            beyond the double range ±infinity
//   comparisons as IEEE 754: -0 == +0, a NaN equals nothing

#include "calc/extended_parts.h"
#include "calc/uint128.h"

#include <cstdint>

namespace calc {

class SoftExtended {
public:
    constexpr SoftExtended() = default; // +0
    // A double widens exactly; implicit, as the widening of a double is.
    SoftExtended(double value); // NOLINT(google-explicit-constructor)

    // The number nearest to ±(m + r) · 2^exponent (m not 0), where r is 0
    // when inexact is false and lies strictly between 0 and 1 otherwise; an
    // inexact m must have at least 66 bits and fewer than 127.
    static SoftExtended Nearest(bool negative, Uint128 m, long exponent, bool inexact);
    static SoftExtended Infinity(bool negative);

    // The 80-bit encoding as the x87 unit stores it: the sign and the biased
    // exponent in 16 bits, and the significand with its integer bit. Only
    // canonical encodings are numbers here (the integer bit set exactly when
    // the exponent is not 0).
    static SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand);
    std::uint16_t SignAndExponent() const;
    std::uint64_t Significand() const { return significand_; }

    explicit operator double() const;

    bool IsNegative() const { return negative_; }
    bool IsZero() const { return exponent_ == 0 && significand_ == 0; }
    bool IsInfinite() const;
    bool IsNaN() const;

    // For a finite non-zero number: its magnitude as significand · 2^exponent
    // with the significand's top bit set.
    ExtendedParts Magnitude() const;

    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a);
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }

private:
    static SoftExtended NaN();
    static SoftExtended Zero(bool negative);
    // The exponent of the significand's last bit.
    long LastBitExponent() const;

    bool negative_ = false;
    std::uint16_t exponent_ = 0; // biased by 16383; 0 for zero and subnormals
    std::uint64_t significand_ = 0;
};

inline bool IsInfinite(SoftExtended x) { return x.IsInfinite(); }
inline bool SignBit(SoftExtended x) { return x.IsNegative(); }
inline SoftExtended Abs(SoftExtended x) { return x.IsNegative() ? -x : x; }
inline ExtendedParts Decompose(SoftExtended magnitude) { return magnitude.Magnitude(); }

template <>
inline SoftExtended ExtendedFromParts<SoftExtended>(bool negative, std::uint64_t significand,
                                                    long exponent) {
    if (significand == 0)
        return negative ? -SoftExtended() : SoftExtended();
    return SoftExtended::Nearest(negative, significand, exponent, false);
}

} // namespace calc
