#pragma once
// Texts between the two forms the program holds them in: UTF-8, the form of
// the calculation's number texts and of every message, and UTF-16, the form
// of the text fields of both window toolkits, whose caret and selection count
// UTF-16 units.
//   "Вес" <-> u"Вес"          "5,0" <-> u"5,0"
//   UTF-8 that is broken (a stray continuation byte, a cut sequence, an
//   overlong form, a surrogate) -> one U+FFFD for each byte that belongs to
//   no character
//   UTF-16 with an unpaired surrogate -> U+FFFD in its place

#include <string>
#include <string_view>

namespace rules {

std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);

} // namespace rules
