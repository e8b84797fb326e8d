#include "calc/number_text.h"

#include "calc/decimal_symbol.h"
#include "calc/failures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace calc {

char DecimalMark = '.';

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits in extended precision: the largest finite value has 4933
// integer digits.
constexpr std::size_t kMaxExtendedDigits = 4933;

// Exact powers of ten: 10^27 = 2^27 · 5^27 and 5^27 < 2^64, so each of these
// is held exactly by the 64-bit significand of the extended format.
constexpr int kExactPowers = 27;
template <class X>
const std::array<X, kExactPowers + 1>& PowersOfTen() {
    static const std::array<X, kExactPowers + 1> p = [] {
        std::array<X, kExactPowers + 1> powers{};
        X v(1.0);
        for (auto& x : powers) {
            x = v;
            v = v * X(10.0);
        }
        return powers;
    }();
    return p;
}

constexpr std::array<std::uint64_t, 20> kIntegerPowersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    std::uint64_t v = 1;
    for (auto& x : p) {
        x = v;
        v *= 10;
    }
    return p;
}();

// Correctly rounded value of an unsigned decimal integer times a power of ten.
// Up to 19 digits and a power within ±27 both operands are exact and one
// multiplication or division rounds once; anything else goes to the path's
// own exact conversion (the C library's on the hardware path).
template <class X>
X ScaledDecimal(std::string_view digits, long long power) {
    if (digits.size() <= 19 && power >= -kExactPowers && power <= kExactPowers) {
        std::uint64_t n = 0;
        for (char c : digits)
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
        const X whole = ExtendedFromParts<X>(false, n, 0);
        const auto& powers = PowersOfTen<X>();
        return power >= 0 ? whole * powers[power] : whole / powers[-power];
    }
    return NearestToDecimal<X>(digits, power);
}

// The exact way for numbers from 0.01 to 10^18: the significand m (value =
// m · 2^e, e < 0) times 10^(17 − exponent) fits 128 bits, and the shift by −e
// rounds it exactly. Gives false where the number lies outside that range.
bool EighteenDigitsExactly(const ExtendedParts& parts, Digits& out) {
    const std::uint64_t m = parts.significand;
    const long binaryExponent = parts.exponent + 64;
    const long shift = 64 - binaryExponent;
    if (shift <= 0 || shift >= 128)
        return false;
    // floor(log10 magnitude), or one less, from the binary exponent.
    const long scaledLog = (binaryExponent - 1) * 30103;
    int exponent = static_cast<int>(scaledLog / 100000 - (scaledLog % 100000 < 0 ? 1 : 0));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = 17 - exponent;
        if (scale < 0 || scale > 19)
            return false;
        const Uint128 n = static_cast<Uint128>(m) * kIntegerPowersOfTen[scale];
        Uint128 q = n >> shift;
        const Uint128 rest = n - (q << shift);
        const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0))
            ++q;
        if (q >= static_cast<Uint128>(kIntegerPowersOfTen[18])) {
            ++exponent;
            continue;
        }
        if (q < static_cast<Uint128>(kIntegerPowersOfTen[17])) {
            --exponent;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(q);
        for (int i = 17; i >= 0; --i, digits /= 10)
            out.digits[i] = static_cast<char>('0' + digits % 10);
        out.count = 18;
        out.exponent = exponent;
        return true;
    }
    return false;
}

template <class X>
Digits EighteenDigits(X magnitude) {
    Digits result;
    if (EighteenDigitsExactly(Decompose(magnitude), result))
        return result;
    return EighteenDigitsOf(magnitude);
}

// Keeps the first `keep` digits and rounds half up in magnitude: the kept
// digits go up by one when the first digit cut off is 5 or more (a carry
// through nines adds a digit in front and raises the exponent). Trailing
// zeros are dropped; no digits left means zero.
Digits KeepDigits(Digits d, int keep) {
    if (keep < 0) // the first digit cut off lies before d0 and is a zero
        return {};
    if (keep < d.count) {
        const bool roundUp = d.digits[keep] >= '5';
        d.count = keep;
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && d.digits[i] == '9'; --i)
                d.digits[i] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                // Only zeros are kept: the carry makes a one in front of them.
                for (int j = d.count; j > 0; --j)
                    d.digits[j] = d.digits[j - 1];
                d.digits[0] = '1';
                ++d.count;
                ++d.exponent;
            }
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// Digits of a kept decimal from the power 10^from down to 10^to, with zeros
// where the kept digits end.
void AppendDigitsBetween(std::string& out, const Digits& d, int from, int to) {
    for (int power = from; power >= to; --power) {
        const int index = d.exponent - power;
        out += (index >= 0 && index < d.count) ? d.digits[index] : '0';
    }
}

std::string Scientific(const Digits& d, bool negative) {
    std::string out = negative ? "-" : "";
    out += d.digits[0];
    if (d.count > 1) {
        out += DecimalMark;
        out.append(d.digits.data() + 1, d.count - 1);
    }
    out += 'E';
    out += std::to_string(d.exponent);
    return out;
}

} // namespace

void ReadDecimalMark() { UseDecimalSymbol(UserDecimalSymbol()); }

void UseDecimalSymbol(std::optional<char> symbol) { DecimalMark = symbol.value_or('.'); }

template <class X>
X NumberText<X>::ParseEntry(const std::string& text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < size && text[i] == ' ')
            ++i;
    };
    const auto skipDigits = [&] {
        const std::size_t from = i;
        while (i < size && IsDigit(text[i]))
            ++i;
        return i - from;
    };

    skipSpaces();
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    const std::size_t numberStart = i;
    skipDigits();
    const std::size_t integerEnd = i;
    long long fractionDigits = 0;
    if (i < size && text[i] == DecimalMark) {
        ++i;
        fractionDigits = static_cast<long long>(skipDigits());
    }
    const std::size_t numberEnd = i;
    if (i == numberStart)
        throw EConvertError(text);

    long long exponent = 0;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        // The reading stops once the exponent has reached 500: any digit
        // left behind then makes the text no number.
        for (; i < size && IsDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }

    skipSpaces();
    if (i != size)
        throw EConvertError(text);

    // All digits of the integer and fraction parts as one whole number,
    // without its leading zeros.
    std::string digits;
    std::string_view whole;
    if (fractionDigits == 0) {
        whole = std::string_view(text).substr(numberStart, integerEnd - numberStart);
    } else {
        digits.reserve(numberEnd - numberStart);
        digits.append(text, numberStart, integerEnd - numberStart);
        digits.append(text, integerEnd + 1, numberEnd - integerEnd - 1);
        whole = digits;
    }
    const std::size_t firstSignificant = whole.find_first_not_of('0');
    whole = firstSignificant == std::string_view::npos ? std::string_view() : whole.substr(firstSignificant);

    if (whole.size() > kMaxExtendedDigits ||
        (whole.size() == kMaxExtendedDigits && IsInfinite(ScaledDecimal<X>(whole, 0))))
        throw EConvertError(text);

    X value(0.0);
    if (!whole.empty()) {
        value = ScaledDecimal<X>(whole, exponent - fractionDigits);
        if (IsInfinite(value))
            throw EConvertError(text);
    }
    return negative ? -value : value;
}

template <class X>
std::string NumberText<X>::FormatResult(X value) {
    const std::string zero{'0', DecimalMark, '0'};
    if (value == X(0.0))
        return zero;
    const bool negative = SignBit(value);
    const X magnitude = Abs(value);
    // Below 0.01 even the first rounding to 18 digits cannot reach 0.05.
    if (magnitude < X(0.01))
        return zero;
    const Digits exact = EighteenDigits(magnitude);
    // One decimal, and no more than eight significant digits.
    const Digits d = KeepDigits(exact, std::min(exact.exponent + 2, 8));
    if (d.count == 0)
        return zero;
    if (d.exponent >= 8)
        return Scientific(d, negative);

    std::string out = negative ? "-" : "";
    if (d.exponent >= 0)
        AppendDigitsBetween(out, d, d.exponent, 0);
    else
        out += '0';
    out += DecimalMark;
    AppendDigitsBetween(out, d, -1, -1);
    return out;
}

template <class X>
std::string NumberText<X>::FormatFactor(X value) {
    if (value == X(0.0))
        return "0";
    const bool negative = SignBit(value);
    const Digits d = KeepDigits(EighteenDigits(Abs(value)), 15);
    // The exponent of the form 0.d1d2… × 10^E.
    const int e = d.exponent + 1;
    if (e < -3 || e > 15)
        return Scientific(d, negative);

    std::string out = negative ? "-" : "";
    if (e > 0) {
        AppendDigitsBetween(out, d, d.exponent, 0);
        if (d.count > e) {
            out += DecimalMark;
            out.append(d.digits.data() + e, d.count - e);
        }
    } else {
        out += '0';
        out += DecimalMark;
        out.append(-e, '0');
        out.append(d.digits.data(), d.count);
    }
    return out;
}

template struct NumberText<SoftExtended>;
#if BW_HAS_X87_EXTENDED
template struct NumberText<long double>;
#endif

} // namespace calc
