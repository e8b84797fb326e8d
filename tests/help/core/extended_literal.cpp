#include "extended_literal.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

namespace {

// A natural number in 32-bit limbs, least significant first, no leading zero
// limb.
class Natural {
public:
    Natural() = default;
    explicit Natural(std::uint64_t x) {
        for (; x != 0; x >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(x));
    }

    bool IsZero() const { return limbs_.empty(); }

    long BitLength() const {
        if (limbs_.empty())
            return 0;
        long bits = 32 * static_cast<long>(limbs_.size() - 1);
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
            ++bits;
        return bits;
    }

    // this · factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t x = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(x);
            carry = x >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    Natural Shifted(long bits) const { // this · 2^bits, bits >= 0
        if (limbs_.empty())
            return {};
        Natural r;
        r.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
        const int part = static_cast<int>(bits % 32);
        std::uint32_t carry = 0;
        for (const std::uint32_t limb : limbs_) {
            r.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
            carry = part == 0 ? 0 : limb >> (32 - part);
        }
        if (carry != 0)
            r.limbs_.push_back(carry);
        return r;
    }

    static int Compare(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    void Subtract(const Natural& b) { // this - b, this >= b
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t x = std::int64_t{limbs_[i]} - borrow - (i < b.limbs_.size() ? std::int64_t{b.limbs_[i]} : 0);
            borrow = x < 0 ? 1 : 0;
            if (x < 0)
                x += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(x);
        }
        Trim();
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// floor(a / b) where it is below 2^66, and a becomes the remainder; above64
// tells a quotient of more than 64 bits, whose low 64 bits are returned.
std::uint64_t DivideInto(Natural& a, const Natural& b, bool& above64) {
    std::uint64_t quotient = 0;
    above64 = false;
    for (int bit = 65; bit >= 0; --bit) {
        const Natural part = b.Shifted(bit);
        if (Natural::Compare(a, part) >= 0) {
            a.Subtract(part);
            if (bit >= 64)
                above64 = true;
            else
                quotient |= std::uint64_t{1} << bit;
        }
    }
    return quotient;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Reject(const char* text, const char* why) {
    throw std::invalid_argument(std::string("floating literal ") + text + ": " + why);
}

} // namespace

LiteralParts ReadFloatingLiteral(const char* text) {
    std::string s = text;
    s.erase(std::remove(s.begin(), s.end(), '\''), s.end()); // digit separators
    LiteralParts parts;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        parts.negative = s[i++] == '-';
    const bool hex = s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0;
    if (hex)
        i += 2;
    const int radix = hex ? 16 : 10;

    // The digits as one natural number, and the power of the radix (of two
    // for hex) that the point and the exponent give it.
    Natural digits;
    long scale = 0;
    bool point = false;
    bool anyDigit = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && !point) {
            point = true;
            continue;
        }
        const int d = DigitValue(s[i]);
        if (d < 0 || d >= radix)
            break;
        digits.MultiplyAdd(static_cast<std::uint32_t>(radix), static_cast<std::uint32_t>(d));
        anyDigit = true;
        if (point)
            scale -= hex ? 4 : 1;
    }
    if (!anyDigit)
        Reject(text, "no digits");
    if (i < s.size() && (s[i] == (hex ? 'p' : 'e') || s[i] == (hex ? 'P' : 'E'))) {
        ++i;
        char* end = nullptr;
        const long e = std::strtol(s.c_str() + i, &end, 10);
        if (end == s.c_str() + i)
            Reject(text, "no exponent digits");
        scale += e;
        i = static_cast<std::size_t>(end - s.c_str());
    } else if (hex) {
        Reject(text, "a hexadecimal literal needs its exponent");
    }
    const std::string suffix = s.substr(i);
    if (!(suffix.empty() || suffix == "L" || suffix == "l"))
        Reject(text, "not a long double or double literal");
    if (digits.IsZero())
        return parts;

    // The value is numerator / denominator.
    Natural numerator = digits;
    Natural denominator(1);
    if (hex) {
        if (scale >= 0)
            numerator = numerator.Shifted(scale);
        else
            denominator = denominator.Shifted(-scale);
    } else {
        Natural& scaled = scale >= 0 ? numerator : denominator;
        for (long k = scale >= 0 ? scale : -scale; k > 0; --k)
            scaled.MultiplyAdd(10, 0);
    }

    // The exponent that puts the quotient in [2^63, 2^64), no lower than the
    // subnormals' 2^-16445; the quotient to nearest, ties to even.
    constexpr long kLowest = -16445;
    long exponent = std::max(numerator.BitLength() - denominator.BitLength() - 64, kLowest);
    for (;;) {
        Natural rest = exponent >= 0 ? numerator : numerator.Shifted(-exponent);
        const Natural divisor = exponent >= 0 ? denominator.Shifted(exponent) : denominator;
        bool above64 = false;
        std::uint64_t quotient = DivideInto(rest, divisor, above64);
        if (above64) {
            ++exponent;
            continue;
        }
        if (quotient >> 63 == 0 && exponent > kLowest) {
            --exponent;
            continue;
        }
        const int half = Natural::Compare(rest.Shifted(1), divisor);
        if (half > 0 || (half == 0 && (quotient & 1) != 0)) {
            if (++quotient == 0) {
                quotient = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
        if (exponent > 16384 - 64)
            Reject(text, "beyond the largest extended number");
        parts.significand = quotient;
        parts.exponent = exponent;
        return parts;
    }
}

} // namespace test
