#pragma once
// calc::Uint128, the unsigned 128-bit integer of the software extended
// arithmetic: the compiler's own where it has one (GCC and Clang), otherwise
// two 64-bit halves in portable code (MSVC, and clang-cl, whose 128-bit
// division calls a helper that Microsoft's runtime does not have);
// BW_PORTABLE_UINT128 takes the halves everywhere, so that they can be tested
// beside the compiler's type.
// Both compute modulo 2^128, as unsigned integers do:
//
//   Uint128(x), x any integer              -> x modulo 2^128
//   static_cast<std::uint64_t>(x)          -> the low 64 bits of x
//   (2^64 - 1) + 1                         -> 2^64, the carry into the high half
//   0 - 1                                  -> 2^128 - 1
//   ++(2^64 - 1)                           -> 2^64
//   (2^64 - 1) · (2^64 - 1)                -> 2^128 - 2^65 + 1
//                                             (0xfffffffffffffffe0000000000000001)
//   (2^128 - 1) · (2^128 - 1)              -> 1
//   x << n, x >> n, n from 0 to 127        -> x · 2^n modulo 2^128, floor(x / 2^n)
//   2^127 << 1                             -> 0
//   x / y, x % y, y not 0                  -> floor(x / y), x - y · floor(x / y)
//   2^127 / 3                              -> 0x2aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa,
//                                             a quotient of 126 bits
//   &, |, ==, <, <=, >, >=, !=             -> as on the whole 128 bits

#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(_MSC_VER) && !defined(BW_PORTABLE_UINT128)

namespace calc {

__extension__ using Uint128 = unsigned __int128;

} // namespace calc

#else

#include <bit>
#include <compare>
#include <concepts>
#include <type_traits>

namespace calc {

class Uint128 {
public:
    constexpr Uint128() = default;
    // Implicit, as the conversions of the built-in integers are; a negative
    // value wraps around as it does when converted to an unsigned type.
    template <std::integral T>
    constexpr Uint128(T value) // NOLINT(google-explicit-constructor)
        : low_(static_cast<std::uint64_t>(value)) {
        if constexpr (std::is_signed_v<T>)
            high_ = value < 0 ? ~std::uint64_t{0} : 0;
    }

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    explicit constexpr operator T() const {
        return static_cast<T>(low_);
    }
    explicit constexpr operator bool() const { return (low_ | high_) != 0; }

    friend constexpr Uint128 operator+(Uint128 a, Uint128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return Halves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr Uint128 operator-(Uint128 a, Uint128 b) {
        return Halves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend constexpr Uint128 operator*(Uint128 a, Uint128 b) {
        Uint128 product = Product(a.low_, b.low_);
        product.high_ += a.low_ * b.high_ + a.high_ * b.low_;
        return product;
    }
    friend constexpr Uint128 operator/(Uint128 a, Uint128 b) {
        Uint128 remainder;
        return Divide(a, b, remainder);
    }
    friend constexpr Uint128 operator%(Uint128 a, Uint128 b) {
        Uint128 remainder;
        Divide(a, b, remainder);
        return remainder;
    }
    friend constexpr Uint128 operator&(Uint128 a, Uint128 b) {
        return Halves(a.high_ & b.high_, a.low_ & b.low_);
    }
    friend constexpr Uint128 operator|(Uint128 a, Uint128 b) {
        return Halves(a.high_ | b.high_, a.low_ | b.low_);
    }
    friend constexpr Uint128 operator<<(Uint128 a, int n) {
        if (n == 0)
            return a;
        if (n >= 64)
            return Halves(a.low_ << (n - 64), 0);
        return Halves((a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n);
    }
    friend constexpr Uint128 operator>>(Uint128 a, int n) {
        if (n == 0)
            return a;
        if (n >= 64)
            return Halves(0, a.high_ >> (n - 64));
        return Halves(a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n)));
    }
    friend constexpr bool operator==(Uint128 a, Uint128 b) = default;
    friend constexpr std::strong_ordering operator<=>(Uint128 a, Uint128 b) {
        if (a.high_ != b.high_)
            return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

    constexpr Uint128& operator<<=(int n) { return *this = *this << n; }
    constexpr Uint128& operator>>=(int n) { return *this = *this >> n; }
    constexpr Uint128& operator|=(Uint128 b) { return *this = *this | b; }
    constexpr Uint128& operator++() {
        if (++low_ == 0)
            ++high_;
        return *this;
    }

private:
    static constexpr Uint128 Halves(std::uint64_t high, std::uint64_t low) {
        Uint128 x;
        x.high_ = high;
        x.low_ = low;
        return x;
    }

    // The whole 128-bit product from four products of 32-bit halves.
    static constexpr Uint128 Product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;
        const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
        const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
        const std::uint64_t highLow = (a >> 32) * (b & kLow32);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        // Three numbers below 2^32 each: no overflow.
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
        return Halves(highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
                      (middle << 32) | (lowLow & kLow32));
    }

    static constexpr int BitLength(Uint128 x) {
        return x.high_ != 0 ? 128 - std::countl_zero(x.high_) : 64 - std::countl_zero(x.low_);
    }

    // floor(a / b), and a - b · floor(a / b) in remainder.
    static constexpr Uint128 Divide(Uint128 a, Uint128 b, Uint128& remainder);

    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

// Long division a bit at a time, from the divisor aligned under the
// dividend's top bit: as many steps as the quotient has bits. Both within
// 64 bits: the processor's own division.
constexpr Uint128 Uint128::Divide(Uint128 a, Uint128 b, Uint128& remainder) {
    if (a.high_ == 0 && b.high_ == 0) {
        remainder = a.low_ % b.low_;
        return a.low_ / b.low_;
    }
    remainder = a;
    if (a < b)
        return 0;
    const int shift = BitLength(a) - BitLength(b);
    Uint128 divisor = b << shift;
    Uint128 quotient;
    for (int i = shift; i >= 0; --i) {
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder = remainder - divisor;
            quotient |= 1;
        }
        divisor >>= 1;
    }
    return quotient;
}

} // namespace calc

#endif
