#pragma once
// The decimal symbol of the user's regional settings, asked afresh at every
// call. On Windows it is LOCALE_SDECIMAL of the user's default locale, to
// which the thread's locale is set back first; elsewhere it is the radix
// character of LC_NUMERIC in the environment (LC_ALL, LC_NUMERIC, LANG), and
// the process's own LC_NUMERIC is left as it was found.
//   en-US, en_US.UTF-8, C                        -> '.'
//   ru-RU, ru_RU.UTF-8                           -> ','
//   a symbol that cannot be a decimal mark (DecimalMarkOf)
//                                                -> nothing
//   a failed query, a locale not installed       -> nothing
//
// DecimalMarkOf: the decimal mark that a symbol, as the settings spell it,
// can be. A number text must stay readable with it: it is one visible ASCII
// character that no number text uses for anything else.
//   ".", ",", "/", "'", "_", "a", "x"            -> that character
//   "", ",,", ". " (two or more characters)      -> nothing
//   "\xD9\xAB" (two bytes of one character), any byte from 0x80 up
//                                                -> nothing
//   "0" ... "9", "+", "-", "e", "E"              -> nothing: a number reads
//                                                   them as its own
//   " ", "\t", "\n", "\v", "\f", "\r"            -> nothing: blank
//   "\x01", "\x1F", "\x7F" (control characters)  -> nothing

#include <optional>
#include <string_view>

namespace calc {

std::optional<char> UserDecimalSymbol();

std::optional<char> DecimalMarkOf(std::string_view symbol);

} // namespace calc
