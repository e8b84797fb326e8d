#include "calc/big_unsigned.h"

#include <algorithm>
#include <bit>

namespace calc {

BigUnsigned::BigUnsigned(Uint128 value) {
    for (; value != 0; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigUnsigned BigUnsigned::FromDecimal(std::string_view digits) {
    BigUnsigned n;
    // Nine digits at a time: 10^9 < 2^32.
    std::size_t i = 0;
    std::size_t chunk = digits.size() % 9 == 0 ? 9 : digits.size() % 9;
    while (i < digits.size()) {
        std::uint32_t part = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = 0; j < chunk; ++j, ++i) {
            part = part * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        n.MultiplyBy(scale);
        if (part != 0) {
            std::uint64_t carry = part;
            for (std::size_t k = 0; carry != 0; ++k) {
                if (k == n.limbs_.size())
                    n.limbs_.push_back(0);
                carry += n.limbs_[k];
                n.limbs_[k] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
        }
        chunk = 9;
    }
    return n;
}

void BigUnsigned::MultiplyByPower(std::uint32_t base, long exponent) {
    // The largest power of the base that fits 32 bits, as often as it goes.
    std::uint32_t step = base;
    long stepExponent = 1;
    while (static_cast<std::uint64_t>(step) * base <= 0xFFFFFFFFu) {
        step *= base;
        ++stepExponent;
    }
    for (; exponent >= stepExponent; exponent -= stepExponent)
        MultiplyBy(step);
    for (; exponent > 0; --exponent)
        MultiplyBy(base);
}

void BigUnsigned::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        carry += static_cast<std::uint64_t>(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigUnsigned::ShiftLeft(long bits) {
    if (limbs_.empty() || bits <= 0)
        return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

long BigUnsigned::BitLength() const {
    if (limbs_.empty())
        return 0;
    return static_cast<long>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
}

Uint128 BigUnsigned::ShiftedRight(long bits, bool& lost) const {
    lost = false;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    for (std::size_t i = 0; i < std::min(whole, limbs_.size()); ++i)
        lost = lost || limbs_[i] != 0;
    if (whole < limbs_.size() && part != 0)
        lost = lost || (limbs_[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
    Uint128 result = 0;
    for (std::size_t i = whole; i < limbs_.size(); ++i) {
        const long position = static_cast<long>(i - whole) * 32 - part;
        if (position < 0)
            result |= limbs_[i] >> -position;
        else if (position < 128)
            result |= static_cast<Uint128>(limbs_[i]) << position;
    }
    return result;
}

int BigUnsigned::Compare(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i > 0; --i)
        if (a.limbs_[i - 1] != b.limbs_[i - 1])
            return a.limbs_[i - 1] < b.limbs_[i - 1] ? -1 : 1;
    return 0;
}

void BigUnsigned::Subtract(const BigUnsigned& smaller) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - borrow -
                         (i < smaller.limbs_.size() ? smaller.limbs_[i] : 0);
        borrow = d < 0 ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
    Trim();
}

void BigUnsigned::HalveExactly() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
        limbs_[i] = (limbs_[i] >> 1) | (high << 31);
    }
    Trim();
}

void BigUnsigned::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

Uint128 BigUnsigned::DivideSmall(BigUnsigned& dividend, const BigUnsigned& divisor) {
    // Bit by bit: the quotient has at most 128 bits, so this is a short loop
    // even for numbers of thousands of bits.
    const long shift = dividend.BitLength() - divisor.BitLength();
    if (shift < 0)
        return 0;
    BigUnsigned d = divisor;
    d.ShiftLeft(shift);
    Uint128 quotient = 0;
    for (long i = shift; i >= 0; --i) {
        quotient <<= 1;
        if (Compare(dividend, d) >= 0) {
            dividend.Subtract(d);
            quotient |= 1;
        }
        if (i > 0)
            d.HalveExactly();
    }
    return quotient;
}

} // namespace calc
