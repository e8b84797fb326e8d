#include "calc/number_text.h"

#include "calc/failures.h"

#include <cerrno>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>

namespace calc {

char DecimalMark = '.';

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits in extended precision: the largest finite value has 4933
// integer digits.
constexpr std::size_t kMaxExtendedDigits = 4933;

// Correctly rounded value of an unsigned decimal integer times a power of ten
// (the C library's conversion is exact to the last bit in round-to-nearest).
// The floating-point exception flags are left as they were.
long double ScaledDecimal(const std::string& digits, long long power) {
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    const std::string text = digits + "e" + std::to_string(power);
    const long double value = std::strtold(text.c_str(), nullptr);
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    return value;
}

// 18 significant digits of a positive finite number, correctly rounded with
// ties to even: value = d0.d1…d17 × 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits EighteenDigits(long double magnitude) {
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);

    // The C library writes its locale's radix character between the first
    // two digits; only the digits and the exponent are taken.
    Digits result;
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (IsDigit(*p))
            result.digits += *p;
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    return result;
}

// Keeps the first `keep` digits and rounds half up in magnitude: the kept
// digits go up by one when the first digit cut off is 5 or more (a carry
// through nines adds a digit in front and raises the exponent). Trailing
// zeros are dropped; no digits left means zero.
Digits KeepDigits(Digits d, int keep) {
    if (keep < 0) // the first digit cut off lies before d0 and is a zero
        return {};
    if (keep < static_cast<int>(d.digits.size())) {
        const bool roundUp = d.digits[keep] >= '5';
        d.digits.resize(keep);
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && d.digits[i] == '9'; --i)
                d.digits[i] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Digits of a kept decimal from the power 10^from down to 10^to, with zeros
// where the kept digits end.
std::string DigitsBetween(const Digits& d, int from, int to) {
    std::string out;
    for (int power = from; power >= to; --power) {
        const int index = d.exponent - power;
        out += (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[index] : '0';
    }
    return out;
}

std::string Scientific(const Digits& d, bool negative) {
    std::string out = negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += DecimalMark;
        out.append(d.digits, 1);
    }
    out += 'E';
    out += std::to_string(d.exponent);
    return out;
}

} // namespace

void ReadDecimalMark() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = current ? current : "C";

    char mark = '.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* radix = nl_langinfo(RADIXCHAR);
        // One character of the single-byte (ASCII) range; a longer or
        // multi-byte separator cannot stand as the one mark of our texts.
        if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
            static_cast<unsigned char>(radix[0]) < 0x80)
            mark = radix[0];
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    DecimalMark = mark;
}

long double ParseEntry(const std::string& text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < size && text[i] == ' ')
            ++i;
    };

    skipSpaces();
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // All digits of the integer and fraction parts as one whole number,
    // without its leading zeros.
    std::string digits;
    long long fractionDigits = 0;
    const auto readDigits = [&](long long* count) {
        for (; i < size && IsDigit(text[i]); ++i) {
            if (!digits.empty() || text[i] != '0')
                digits += text[i];
            if (count)
                ++*count;
        }
    };

    const std::size_t numberStart = i;
    readDigits(nullptr);
    if (i < size && text[i] == DecimalMark) {
        ++i;
        readDigits(&fractionDigits);
    }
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

    if (digits.size() > kMaxExtendedDigits ||
        (digits.size() == kMaxExtendedDigits && std::isinf(ScaledDecimal(digits, 0))))
        throw EConvertError(text);

    long double value = 0.0L;
    if (!digits.empty()) {
        value = ScaledDecimal(digits, exponent - fractionDigits);
        if (std::isinf(value))
            throw EConvertError(text);
    }
    return negative ? -value : value;
}

std::string FormatResult(long double value) {
    if (value == 0.0L)
        return std::string("0") + DecimalMark + '0';
    const bool negative = std::signbit(value);
    const Digits exact = EighteenDigits(std::fabs(value));
    // One decimal, and no more than eight significant digits.
    const int keep = std::min(exact.exponent + 2, 8);
    const Digits d = KeepDigits(exact, keep);
    if (d.digits.empty())
        return std::string("0") + DecimalMark + '0';
    if (d.exponent >= 8)
        return Scientific(d, negative);

    std::string out = negative ? "-" : "";
    out += d.exponent >= 0 ? DigitsBetween(d, d.exponent, 0) : std::string("0");
    out += DecimalMark;
    out += DigitsBetween(d, -1, -1);
    return out;
}

std::string FormatFactor(long double value) {
    if (value == 0.0L)
        return "0";
    const bool negative = std::signbit(value);
    const Digits d = KeepDigits(EighteenDigits(std::fabs(value)), 15);
    // The exponent of the form 0.d1d2… × 10^E.
    const int e = d.exponent + 1;
    if (e < -3 || e > 15)
        return Scientific(d, negative);

    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (e > 0) {
        out += DigitsBetween(d, d.exponent, 0);
        if (count > e) {
            out += DecimalMark;
            out.append(d.digits, e);
        }
    } else {
        out += '0';
        out += DecimalMark;
        out.append(-e, '0');
        out += d.digits;
    }
    return out;
}

} // namespace calc
