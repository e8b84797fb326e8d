#pragma once
// What the failure box says: the failure's whole message, with a period
// added where the message does not end in one of its own.

#include <exception>
#include <string>
#include <string_view>

namespace rules {

// Whether a message given in UTF-8 gets a final "." in the box: when it is not
// empty and its last character, compared byte by byte from its first byte as
// unsigned codes, comes after ".".
//   "overflow" / "Итог:" / "why?" / "x/" -> true
//   "" / "Done." / "a b " / "(x)" / "-" / "\t" -> false
bool TakesPeriod(std::string_view utf8);

// The message as the box shows it: one "." is appended when TakesPeriod.
//   "Floating point overflow" -> "Floating point overflow."
//   "Done." / "a b " / "(x)" / "" -> unchanged
std::string FailureText(std::string message);

// The failure's whole message, UTF-8: a calc::Exception's Message(), which
// keeps a NUL character of the text it names and whatever follows it; what()
// of any other failure.
//   EConvertError of "a", NUL, "b" -> "'a", NUL, "b' is not a valid floating point value"
//   std::runtime_error("Unknown failure") -> "Unknown failure"
std::string FailureMessage(const std::exception& failure);

} // namespace rules
