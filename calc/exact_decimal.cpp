#include "calc/exact_decimal.h"

#include "calc/big_unsigned.h"

#include <algorithm>
#include <cstdint>

namespace calc {

namespace {

// Digits of the largest finite extended number (about 1.19e4932), and the
// power of ten below half the smallest subnormal (2^-16446, about 1.8e-4951).
constexpr long long kBeyondLargest = 4933;
constexpr long long kBelowSmallest = -4951;

// A quotient of about a hundred bits leaves room for the rounding to 64.
constexpr long kQuotientBits = 100;

// floor(a / b) for b > 0.
long long FloorDivide(long long a, long long b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

// m · 5^j · 2^twos rounded to a whole number, to nearest, ties to even; it
// must lie below 2^127.
Uint128 RoundedQuotient(std::uint64_t m, long j, long twos) {
    BigUnsigned numerator(m);
    if (j >= 0 && twos < 0) {
        // A power of two below: a shift, whose last bit is the half.
        numerator.MultiplyByPower(5, j);
        bool below = false;
        const Uint128 doubled = numerator.ShiftedRight(-twos - 1, below);
        Uint128 q = doubled >> 1;
        if ((doubled & 1) != 0 && (below || (q & 1) != 0))
            ++q;
        return q;
    }
    BigUnsigned denominator(1);
    if (j >= 0)
        numerator.MultiplyByPower(5, j);
    else
        denominator.MultiplyByPower(5, -j);
    if (twos >= 0)
        numerator.ShiftLeft(twos);
    else
        denominator.ShiftLeft(-twos);
    Uint128 q = BigUnsigned::DivideSmall(numerator, denominator);
    numerator.ShiftLeft(1); // twice the remainder, against the divisor
    const int half = BigUnsigned::Compare(numerator, denominator);
    if (half > 0 || (half == 0 && (q & 1) != 0))
        ++q;
    return q;
}

} // namespace

template <>
SoftExtended NearestToDecimal<SoftExtended>(std::string_view digits, long long power) {
    const auto length = static_cast<long long>(digits.size());
    if (length - 1 + power >= kBeyondLargest)
        return SoftExtended::Infinity(false);
    if (length + power <= kBelowSmallest)
        return SoftExtended();
    BigUnsigned n = BigUnsigned::FromDecimal(digits);
    if (power >= 0) {
        n.MultiplyByPower(10, static_cast<long>(power));
        const long shift = std::max(0L, n.BitLength() - kQuotientBits);
        bool lost = false;
        const Uint128 top = n.ShiftedRight(shift, lost);
        return SoftExtended::Nearest(false, top, shift, lost);
    }
    // n / 10^k = n / (5^k · 2^k), k = -power, scaled by 2^scale to a
    // quotient of about a hundred bits: the 2^k comes off the scaling, which
    // keeps both operands of the division k bits shorter.
    const auto k = static_cast<long>(-power);
    BigUnsigned d(1);
    d.MultiplyByPower(5, k);
    const long scale = kQuotientBits - (n.BitLength() - (d.BitLength() + k));
    if (scale >= k)
        n.ShiftLeft(scale - k);
    else
        d.ShiftLeft(k - scale);
    const Uint128 q = BigUnsigned::DivideSmall(n, d);
    return SoftExtended::Nearest(false, q, -scale, !n.IsZero());
}

Digits EighteenDigitsOf(SoftExtended magnitude) {
    constexpr std::uint64_t kLow = 100000000000000000u;   // 10^17
    constexpr std::uint64_t kHigh = 1000000000000000000u; // 10^18
    const ExtendedParts parts = magnitude.Magnitude();
    // floor(log10 x), or one less, from the binary exponent of x.
    long long exponent = FloorDivide((parts.exponent + 63) * 30103LL, 100000);
    for (int attempt = 0; attempt < 4; ++attempt) {
        // q = x · 10^(17 - exponent) = m · 2^(e + j) · 5^j, j = 17 - exponent.
        const long j = static_cast<long>(17 - exponent);
        const long twos = parts.exponent + j;
        Uint128 q = RoundedQuotient(parts.significand, j, twos);
        if (q >= kHigh) {
            ++exponent;
            continue;
        }
        if (q < kLow) {
            --exponent;
            continue;
        }
        Digits out;
        auto rest = static_cast<std::uint64_t>(q);
        for (int i = 17; i >= 0; --i, rest /= 10)
            out.digits[i] = static_cast<char>('0' + rest % 10);
        out.count = 18;
        out.exponent = static_cast<int>(exponent);
        return out;
    }
    return {};
}

} // namespace calc
