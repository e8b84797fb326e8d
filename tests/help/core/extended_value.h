#pragma once
// Helpers of the calculation suites: extended values as Qt Test data,
// compared bit for bit (so 0 and -0 differ), and values written out bit for
// bit; the decimal mark of a scope is decimal_mark_scope.h's. The suites are
// built once for each path of the number type; calc::Extended is the one
// under test.

#include "calc/extended.h"
#include "calc/number_text.h"
#include "decimal_mark_scope.h"

#include <QMetaType>
#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <type_traits>

// The largest finite extended number, (2^64 − 1) · 2^16320.
constexpr long double kLargestExtended = 0xf.fffffffffffffffp+16380L;

// The extended number a long double of the compiler stands for (the rows
// write their values as long double literals): itself on the hardware path;
// on the software path the same bits where long double is the x87 format or
// a double, and the nearest where it is wider.
inline calc::Extended FromLongDouble(long double x) {
    if constexpr (std::is_same_v<calc::Extended, long double>) {
        return x;
    } else {
        if (x == 0)
            return std::signbit(x) ? -calc::Extended(0.0) : calc::Extended(0.0);
        int exponent = 0;
        const long double scaled = std::ldexp(std::frexp(std::fabs(x), &exponent), 64);
        const long double top = std::floor(scaled);
        auto significand = static_cast<std::uint64_t>(top);
        const long double rest = scaled - top; // exact in every format
        if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0)) {
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
        return calc::ExtendedFromParts<calc::Extended>(std::signbit(x), significand, exponent - 64L);
    }
}

struct ExtendedValue {
    ExtendedValue() = default;
    ExtendedValue(long double literal) : value(FromLongDouble(literal)) {} // NOLINT
    calc::Extended value{};
};
Q_DECLARE_METATYPE(ExtendedValue)

inline bool SameExtended(calc::Extended a, calc::Extended b) {
    return a == b && calc::SignBit(a) == calc::SignBit(b);
}

// The bits of a value, written as a C hex float: two values give the same
// text exactly when their bits agree (the sign of zero included), and a failed
// comparison shows both. QCOMPARE on floating-point values is fuzzy; values
// that must be exact to the last bit are compared as these texts.
//
//   5.028571428571429 -> "0x1.41d41d41d41d5p+2"; -0.0 -> "-0x0p+0"
//   an extended 1     -> "0x8000000000000000p-63"
inline QString Bits(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return QString::fromLatin1(buffer);
}

inline QString Bits(calc::Extended v) {
    const QString sign = calc::SignBit(v) ? "-" : "";
    if (calc::IsInfinite(v))
        return sign + "inf";
    if (!(v == v))
        return sign + "nan";
    if (v == calc::Extended(0.0))
        return sign + "0x0p+0";
    const calc::ExtendedParts parts = calc::Decompose(calc::Abs(v));
    return sign + "0x" + QString::number(parts.significand, 16) + "p" +
           QString::number(parts.exponent);
}

inline QString Describe(calc::Extended v) {
    return QString::number(static_cast<double>(v), 'g', 17) + " (" + Bits(v) + ")";
}

