#include "calc/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <utility>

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

namespace {

// 5^128, 5^256, … 5^4992: the far powers of the extended range's decimal
// conversions come from these in one or two multiplications (29 kB in all,
// made when first needed).
constexpr long kPowerStep = 128;
constexpr std::size_t kLargePowers = 39;

const std::vector<BigUnsigned>& LargePowersOfFive() {
    static const std::vector<BigUnsigned> powers = [] {
        BigUnsigned step(1);
        for (long e = 0; e < kPowerStep; e += 8)
            step.MultiplyBy(std::uint32_t{390625}); // 5^8
        std::vector<BigUnsigned> p{step};
        while (p.size() < kLargePowers) {
            BigUnsigned next = p.back();
            next.MultiplyBy(step);
            p.push_back(next);
        }
        return p;
    }();
    return powers;
}

} // namespace

void BigUnsigned::MultiplyByPower(std::uint32_t base, long exponent) {
    if (base == 10) { // 10^k = 5^k · 2^k
        MultiplyByPower(5, exponent);
        ShiftLeft(exponent);
        return;
    }
    // The small powers first, while the number is short, then the large
    // powers of five from the table, each in one multiplication.
    long large = 0;
    if (base == 5) {
        large = exponent / kPowerStep * kPowerStep;
        exponent -= large;
    }
    // The largest power of the base that fits 32 bits, as often as it goes,
    // then the power that is left.
    std::uint32_t step = base;
    long stepExponent = 1;
    while (static_cast<std::uint64_t>(step) * base <= 0xFFFFFFFFu) {
        step *= base;
        ++stepExponent;
    }
    for (; exponent >= stepExponent; exponent -= stepExponent)
        MultiplyBy(step);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= base;
    if (rest != 1)
        MultiplyBy(rest);
    if (large > 0) {
        const std::vector<BigUnsigned>& powers = LargePowersOfFive();
        while (large > 0) {
            const std::size_t steps = std::min(static_cast<std::size_t>(large / kPowerStep), powers.size());
            MultiplyBy(powers[steps - 1]);
            large -= static_cast<long>(steps) * kPowerStep;
        }
    }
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

void BigUnsigned::MultiplyBy(const BigUnsigned& factor) {
    if (limbs_.empty() || factor.limbs_.empty()) {
        limbs_.clear();
        return;
    }
    std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t limb = limbs_[i];
        std::uint64_t carry = 0; // at most (2^32 − 1)^2 + 2 · (2^32 − 1) = 2^64 − 1
        for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
            carry += limb * factor.limbs_[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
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

int BigUnsigned::Compare(const BigUnsigned& a, const BigUnsigned& b) { return CompareShifted(a, b, 0); }

int BigUnsigned::CompareShifted(const BigUnsigned& a, const BigUnsigned& b, std::size_t limbs) {
    if (b.limbs_.empty())
        return a.limbs_.empty() ? 0 : 1;
    const std::size_t size = b.limbs_.size() + limbs;
    if (a.limbs_.size() != size)
        return a.limbs_.size() < size ? -1 : 1;
    for (std::size_t i = size; i > limbs; --i)
        if (a.limbs_[i - 1] != b.limbs_[i - 1 - limbs])
            return a.limbs_[i - 1] < b.limbs_[i - 1 - limbs] ? -1 : 1;
    for (std::size_t i = 0; i < limbs; ++i)
        if (a.limbs_[i] != 0)
            return 1;
    return 0;
}

void BigUnsigned::SubtractMultiple(const BigUnsigned& b, std::uint64_t factor, std::size_t limbs) {
    // One 32-bit half of the factor at a time: each product limb and its
    // carry fit 64 bits.
    for (std::size_t half = 0; half < 2; ++half, ++limbs) {
        const auto f = static_cast<std::uint32_t>(factor >> (32 * half));
        if (f == 0)
            continue;
        std::uint64_t carry = 0;
        std::size_t i = limbs;
        for (const std::uint32_t limb : b.limbs_) {
            carry += static_cast<std::uint64_t>(limb) * f;
            const std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - static_cast<std::uint32_t>(carry);
            limbs_[i++] = static_cast<std::uint32_t>(d);
            carry = (carry >> 32) + (d < 0 ? 1 : 0);
        }
        for (; carry != 0; ++i) {
            const std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - static_cast<std::int64_t>(carry);
            limbs_[i] = static_cast<std::uint32_t>(d);
            carry = d < 0 ? 1 : 0;
        }
    }
    Trim();
}

void BigUnsigned::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

Uint128 BigUnsigned::DivideSmall(BigUnsigned& dividend, const BigUnsigned& divisor) {
    // The quotient in two halves of 64 bits, the upper one first. Each half
    // is estimated from the top 64 bits of the divisor plus one, which never
    // overestimates it and falls short by at most three, and then corrected.
    const long divisorBits = divisor.BitLength();
    const long cut = std::max(0L, divisorBits - 64);
    bool lost = false;
    const Uint128 top = divisor.ShiftedRight(cut, lost);
    Uint128 quotient = 0;
    for (std::size_t half = 2; half > 0; --half) {
        const std::size_t limbs = 2 * (half - 1); // the half's weight, 2^(32 · limbs)
        quotient <<= 64;
        if (dividend.BitLength() < divisorBits + 32 * static_cast<long>(limbs))
            continue; // below divisor · 2^(32 · limbs)
        // Here dividend < divisor · 2^(32 · limbs + 64), so the shifted
        // dividend fits 128 bits and the estimate 64.
        const Uint128 shifted = dividend.ShiftedRight(cut + 32 * static_cast<long>(limbs), lost);
        // A divisor of up to 64 bits is whole in top, and the estimate exact.
        auto q = static_cast<std::uint64_t>(cut == 0 ? shifted / top : shifted / (top + 1));
        dividend.SubtractMultiple(divisor, q, limbs);
        while (CompareShifted(dividend, divisor, limbs) >= 0) {
            dividend.SubtractMultiple(divisor, 1, limbs);
            ++q;
        }
        quotient |= q;
    }
    return quotient;
}

} // namespace calc
