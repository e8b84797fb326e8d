#pragma once
// Conversion between the texts of the window and numbers. Every number text
// the program reads or writes uses the one decimal separator DecimalMark; no
// thousands separator is ever read or written, and the minus sign is "-".
// Texts are UTF-8: a non-ASCII character is simply not part of a number.
//
// ParseEntry, with DecimalMark '.':
//   "32", " 32 ", "+32", "0032"       -> 32
//   "-32"                             -> -32
//   ".", "+."                         -> 0      "-0", "-."  -> -0
//   "5.", ".5"                        -> 5, 0.5
//   "1e3", "1E3", "1e+3", "1000e0"    -> 1000
//   "1e", "1e-", "1e+"                -> 1      (an exponent without digits is 0)
//   "1e0500", "1e500"                 -> 10^500 (beyond double, within extended)
//   "1e-4999"                         -> 0      (too small: silently zero)
//   "", " ", "-", "e3", "1 000", "1,5", "1.2.3", "1e3.5", "- 5", "+-5",
//   "inf", "1e4933", "1e5000", "\t1"  -> EConvertError "'<text>' is not a valid floating point value"
//
// FormatResult (one decimal, at most 8 significant digits, ties away from zero
// after a first rounding to 18 significant digits):
//   0, -0, 0.04, -0.04   -> "0.0"      0.05, 0.25  -> "0.1", "0.3"
//   -0.05                -> "-0.1"     9.96        -> "10.0"
//   12345678.96          -> "12345679.0"
//   99999999.5           -> "1E8"      123456789   -> "1.2345679E8"
//
// FormatFactor (shortest general form, at most 15 significant digits):
//   1.1 -> "1.1"   1 -> "1"   0.0001 -> "0.0001"   0.00001 -> "1E-5"   1e15 -> "1E15"

#include "calc/extended.h"

#include <optional>
#include <string>

namespace calc {

// The decimal separator of every number text; '.' until ReadDecimalMark runs.
extern char DecimalMark;

// Sets DecimalMark from the user's regional settings (UserDecimalSymbol,
// calc/decimal_symbol.h). Falls back to '.' when the settings give no symbol
// that can be one (DecimalMarkOf: one visible ASCII character that is no
// digit, sign or exponent letter). Leaves the process locale as it found it.
void ReadDecimalMark();

// Sets DecimalMark to a symbol of the user's settings read elsewhere
// (calc/decimal_symbol.h), or to '.' when there is none.
//   ',' -> ','   nothing -> '.'
void UseDecimalSymbol(std::optional<char> symbol);

// The number texts on the path of the number type X (long double on the
// hardware path, SoftExtended on the software path); both give the same
// texts and the same bits.
template <class X>
struct NumberText {
    static X ParseEntry(const std::string& text);
    static std::string FormatResult(X value);
    static std::string FormatFactor(X value);
};

inline namespace BW_EXTENDED_PATH {

// The extended number a text stands for, correctly rounded; throws
// EConvertError for a text that is not a number.
inline Extended ParseEntry(const std::string& text) { return NumberText<Extended>::ParseEntry(text); }

// A finite number in fixed notation with one decimal, or in scientific
// notation when more than 8 integer digits would be needed.
inline std::string FormatResult(Extended value) { return NumberText<Extended>::FormatResult(value); }

// A finite number in its shortest general form, at most 15 significant digits.
inline std::string FormatFactor(Extended value) { return NumberText<Extended>::FormatFactor(value); }

} // namespace BW_EXTENDED_PATH

} // namespace calc
