#include "calc/soft_extended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace calc {

namespace {

constexpr std::uint16_t kTopExponent = 0x7FFF; // infinities and NaNs
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// A binary format's precision and the range of the exponent of its last
// significand bit (smallest: the subnormals' and the smallest normals').
struct Format {
    int bits;
    long lowestLastBit;
    long highestLastBit;
};
constexpr Format kExtended{64, -16445, 16320};
constexpr Format kDouble{53, -1074, 971};

// The bits of a double and the double of some bits, by copying: the same as
// std::bit_cast, which not every standard library of the targets has.
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int BitLength(Uint128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

struct Rounded {
    std::uint64_t significand; // 0 when the result is zero
    long lastBit;
    bool overflow;
};

// m · 2^exponent (m not 0) rounded to the format: to nearest, ties to even,
// at the precision of the format or at its lowest last bit, whichever comes
// first (gradual underflow). An inexact m carries a one bit below its last.
Rounded RoundTo(const Format& f, Uint128 m, long exponent, bool inexact) {
    if (inexact) {
        m = (m << 1) | 1;
        --exponent;
    }
    long lastBit = std::max(exponent + BitLength(m) - f.bits, f.lowestLastBit);
    const long shift = lastBit - exponent;
    Uint128 q;
    if (shift <= 0) {
        q = m << -shift; // exact: it has no more bits than the format
    } else if (shift > 128) {
        q = 0; // below half of the last bit
    } else if (shift == 128) {
        const Uint128 half = static_cast<Uint128>(1) << 127;
        q = m > half ? 1 : 0; // a tie goes to the even 0
    } else {
        q = m >> shift;
        const Uint128 rest = m - (q << shift);
        const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0))
            ++q;
    }
    if ((q >> f.bits) != 0) { // the rounding carried into a new top bit
        q >>= 1;
        ++lastBit;
    }
    return {static_cast<std::uint64_t>(q), lastBit, lastBit > f.highestLastBit};
}

} // namespace

SoftExtended::SoftExtended(double value) {
    const auto bits = BitsOf(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<long>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        *this = fraction != 0 ? NaN() : Infinity(negative);
        negative_ = negative;
        return;
    }
    if (biased == 0 && fraction == 0) {
        *this = Zero(negative);
        return;
    }
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const long exponent = biased == 0 ? kDouble.lowestLastBit : biased - 1075;
    *this = ExtendedFromParts<SoftExtended>(negative, m, exponent);
}

SoftExtended SoftExtended::Nearest(bool negative, Uint128 m, long exponent, bool inexact) {
    const Rounded r = RoundTo(kExtended, m, exponent, inexact);
    if (r.overflow)
        return Infinity(negative);
    SoftExtended x;
    x.negative_ = negative;
    x.significand_ = r.significand;
    if ((r.significand & kIntegerBit) != 0)
        x.exponent_ = static_cast<std::uint16_t>(r.lastBit - kExtended.lowestLastBit + 1);
    return x;
}

SoftExtended SoftExtended::Infinity(bool negative) {
    SoftExtended x;
    x.negative_ = negative;
    x.exponent_ = kTopExponent;
    x.significand_ = kIntegerBit;
    return x;
}

SoftExtended SoftExtended::NaN() {
    SoftExtended x = Infinity(true); // the x87 unit's default NaN is negative
    x.significand_ |= kIntegerBit >> 1;
    return x;
}

SoftExtended SoftExtended::Zero(bool negative) {
    SoftExtended x;
    x.negative_ = negative;
    return x;
}

SoftExtended SoftExtended::FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    SoftExtended x;
    x.negative_ = (signAndExponent & 0x8000) != 0;
    x.exponent_ = signAndExponent & kTopExponent;
    x.significand_ = significand;
    return x;
}

std::uint16_t SoftExtended::SignAndExponent() const {
    return static_cast<std::uint16_t>((negative_ ? 0x8000 : 0) | exponent_);
}

bool SoftExtended::IsInfinite() const {
    return exponent_ == kTopExponent && significand_ == kIntegerBit;
}

bool SoftExtended::IsNaN() const {
    return exponent_ == kTopExponent && significand_ != kIntegerBit;
}

long SoftExtended::LastBitExponent() const {
    return std::max<long>(exponent_, 1) - 1 + kExtended.lowestLastBit;
}

ExtendedParts SoftExtended::Magnitude() const {
    const int leadingZeros = std::countl_zero(significand_);
    return {significand_ << leadingZeros, LastBitExponent() - leadingZeros};
}

SoftExtended::operator double() const {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    const std::uint64_t sign = negative_ ? kSign : 0;
    if (IsNaN())
        return DoubleOf(sign | BitsOf(
                                                 std::numeric_limits<double>::quiet_NaN()));
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    if (IsInfinite())
        return DoubleOf(sign | kInfinity);
    if (IsZero())
        return DoubleOf(sign);
    const Rounded r = RoundTo(kDouble, significand_, LastBitExponent(), false);
    if (r.overflow)
        return DoubleOf(sign | kInfinity);
    constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
    std::uint64_t bits = r.significand;
    if ((bits & kHidden) != 0)
        bits = (bits - kHidden) | (static_cast<std::uint64_t>(r.lastBit + 1075) << 52);
    return DoubleOf(sign | bits);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN())
        return SoftExtended::NaN();
    if (a.IsInfinite() || b.IsInfinite())
        return a.IsZero() || b.IsZero() ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (a.IsZero() || b.IsZero())
        return SoftExtended::Zero(negative);
    // The whole product of the significands: 128 bits at most, exact.
    const Uint128 m = static_cast<Uint128>(a.significand_) * b.significand_;
    return SoftExtended::Nearest(negative, m, a.LastBitExponent() + b.LastBitExponent(), false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN())
        return SoftExtended::NaN();
    if (a.IsInfinite())
        return b.IsInfinite() ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (b.IsInfinite())
        return SoftExtended::Zero(negative);
    if (b.IsZero())
        return a.IsZero() ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (a.IsZero())
        return SoftExtended::Zero(negative);
    const ExtendedParts x = a.Magnitude();
    const ExtendedParts y = b.Magnitude();
    // 64 or 65 bits of the quotient, then two more and whether anything is
    // left: enough to round it once, also into the subnormal range.
    const Uint128 dividend = static_cast<Uint128>(x.significand) << 64;
    const Uint128 high = dividend / y.significand;
    const Uint128 rest = (dividend % y.significand) << 2;
    const Uint128 low = rest / y.significand;
    const bool inexact = rest % y.significand != 0;
    return SoftExtended::Nearest(negative, (high << 2) | low, x.exponent - y.exponent - 66, inexact);
}

SoftExtended operator-(SoftExtended a) {
    a.negative_ = !a.negative_;
    return a;
}

bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN())
        return false;
    if (a.IsZero() && b.IsZero())
        return true;
    return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ &&
           a.significand_ == b.significand_;
}

bool operator<(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN() || (a.IsZero() && b.IsZero()))
        return false;
    if (a.negative_ != b.negative_)
        return a.negative_;
    // Canonical encodings order as their magnitudes do.
    const bool smaller = a.exponent_ != b.exponent_ ? a.exponent_ < b.exponent_
                                                    : a.significand_ < b.significand_;
    const bool equal = a.exponent_ == b.exponent_ && a.significand_ == b.significand_;
    return !equal && (a.negative_ ? !smaller : smaller);
}

} // namespace calc
