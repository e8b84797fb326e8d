#pragma once
// How much of a box's text is drawn: no more than a screen can show. A text
// that no screen can show whole would otherwise be laid out whole, which
// freezes the window for seconds at a million characters; the cost of what
// is drawn must not grow with the text. A screen reader and a copy of the
// box get the text whole.
//
// DrawnLength: how many characters a screen can show at most, every one at
// least as wide as the narrowest of them (1 pixel at the least) and every
// line as high as the font's line:
//   screen 1024 x 768, line 15, narrowest 6  -> 170 per line x 51 lines = 8670
//   screen 1024 x 768, line 15, narrowest 0  -> 1024 x 51 = 52224
//   screen 0 x 0 (none)                      -> 0
//
// DrawnText: the text itself when it has no more characters (UTF-16 units)
// than that, otherwise its start, ended by "…", the whole of both no longer
// than that:
//   "abcdef", 6 -> "abcdef"          "abcdef", 4 -> "abc…"
//   a surrogate pair across the cut  -> the cut before it, never within it
//   any text, 0 -> the text itself (no screen known: nothing is cut)

#include "rules/geometry.h"

#include <cstddef>
#include <string>

namespace rules {

std::size_t DrawnLength(Size screen, int lineHeight, int narrowestAdvance);

std::u16string DrawnText(const std::u16string& text, std::size_t drawnLength);

} // namespace rules
