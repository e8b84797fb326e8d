#pragma once
// Helpers of the calculation suites, with no toolkit: extended values as rows
// of a table, compared bit for bit (so 0 and -0 differ), and values written
// out bit for bit; the decimal mark of a scope is decimal_mark_scope.h's. The
// suites are built once for each path of the number type; calc::Extended is
// the one under test.
//
//   ExtendedValue{0.04}       -> the double 0.04, exactly
//   EXTENDED(1.1L)            -> 1.1 rounded once to the extended format,
//                                whatever the width of long double
//   -EXTENDED(0x1p-16445L)    -> the negative smallest subnormal

#include "calc/extended.h"
#include "calc/number_text.h"
#include "decimal_mark_scope.h"
#include "extended_literal.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <type_traits>

// The extended number a long double of the compiler stands for (the rows
// write their values as long double literals): itself on the hardware path;
// on the software path the same bits where long double is the x87 format or
// a double, and the nearest where it is wider.
inline calc::Extended FromLongDouble(long double x) {
    if constexpr (std::is_same_v<calc::Extended, long double>) {
        return x;
    } else {
        // Where long double is a double, the C runtime's functions of long
        // double may still take the x87 format (mingw-w64's built with it):
        // the double ones serve then.
        using Host = std::conditional_t<LDBL_MANT_DIG == DBL_MANT_DIG, double, long double>;
        const Host h = static_cast<Host>(x);
        if (h == 0)
            return std::signbit(h) ? -calc::Extended(0.0) : calc::Extended(0.0);
        int exponent = 0;
        const Host scaled = std::ldexp(std::frexp(std::fabs(h), &exponent), 64);
        const Host top = std::floor(scaled);
        auto significand = static_cast<std::uint64_t>(top);
        const Host rest = scaled - top; // exact in every format
        if (rest > Host(0.5) || (rest == Host(0.5) && (significand & 1) != 0)) {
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
    explicit ExtendedValue(const test::LiteralParts& parts)
        : value(calc::ExtendedFromParts<calc::Extended>(parts.negative, parts.significand, parts.exponent)) {}
    ExtendedValue operator-() const {
        ExtendedValue negated;
        negated.value = -value;
        return negated;
    }
    calc::Extended value{};
};

inline bool SameExtended(calc::Extended a, calc::Extended b) {
    return a == b && calc::SignBit(a) == calc::SignBit(b);
}

namespace test {

// The literal as the compiler reads it, which must be the value its text gives.
inline ExtendedValue CheckedLiteral(const char* text, long double literal) {
    const ExtendedValue compiled(literal);
    if (!SameExtended(compiled.value, ExtendedValue(ReadFloatingLiteral(text)).value)) {
        std::fprintf(stderr, "the literal %s reads otherwise than the compiler reads it\n", text);
        std::abort();
    }
    return compiled;
}

} // namespace test

// A row's extended number, written as a long double literal. Where long
// double is the x87 format the compiler reads the literal, and its text read
// again must give the same bits; where long double is narrower or wider, the
// text alone gives the value, rounded once.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define EXTENDED(literal) (::test::CheckedLiteral(#literal, literal))
#else
#define EXTENDED(literal) (ExtendedValue(::test::ReadFloatingLiteral(#literal)))
#endif

// The largest finite extended number, (2^64 − 1) · 2^16320.
inline const ExtendedValue kLargestExtended = EXTENDED(0xf.fffffffffffffffp+16380L);

// The bits of a value, written as a C hex float: two values give the same
// text exactly when their bits agree (the sign of zero included), and a failed
// comparison shows both. Values that must be exact to the last bit are
// compared as these texts, never as floating-point numbers.
//
//   5.028571428571429 -> "0x1.41d41d41d41d5p+2"; -0.0 -> "-0x0p+0"
//   an extended 1     -> "0x8000000000000000p-63"
inline std::string Bits(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return buffer;
}

inline std::string Bits(calc::Extended v) {
    const std::string sign = calc::SignBit(v) ? "-" : "";
    if (calc::IsInfinite(v))
        return sign + "inf";
    if (!(v == v))
        return sign + "nan";
    if (v == calc::Extended(0.0))
        return sign + "0x0p+0";
    const calc::ExtendedParts parts = calc::Decompose(calc::Abs(v));
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "0x%llxp%ld", static_cast<unsigned long long>(parts.significand),
                  static_cast<long>(parts.exponent));
    return sign + buffer;
}

//   1 -> "1 (0x8000000000000000p-63)"
inline std::string Describe(calc::Extended v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(v));
    return std::string(buffer) + " (" + Bits(v) + ")";
}

// A failed check of a row prints the value it holds.
inline std::ostream& operator<<(std::ostream& out, const ExtendedValue& x) { return out << Describe(x.value); }
