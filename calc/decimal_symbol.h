#pragma once
// The decimal symbol of the user's regional settings, asked afresh at every
// call. On Windows it is LOCALE_SDECIMAL of the user's default locale, to
// which the thread's locale is set back first; elsewhere it is the radix
// character of LC_NUMERIC in the environment (LC_ALL, LC_NUMERIC, LANG), and
// the process's own LC_NUMERIC is left as it was found.
//   en-US, en_US.UTF-8, C                        -> '.'
//   ru-RU, ru_RU.UTF-8                           -> ','
//   a symbol of two or more characters (",," set by the user on Windows)
//   or bytes (ps_AF.UTF-8)                       -> nothing
//   an empty symbol, a non-ASCII byte            -> nothing
//   a failed query, a locale not installed       -> nothing

#include <optional>

namespace calc {

std::optional<char> UserDecimalSymbol();

// A decimal symbol given by a platform that reads the user's settings its own
// way (a browser's locale, for one), where it can be the mark: one ASCII
// character, as above.
//   "." -> '.'   "," -> ','
//   "", ",,", "٫" (not ASCII), a null pointer -> nothing
std::optional<char> DecimalSymbolOf(const char* symbol);

} // namespace calc
