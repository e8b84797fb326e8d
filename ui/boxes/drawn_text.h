#pragma once
// How much of a box's text is drawn: no more than a screen can show. A text
// that no screen can show whole would otherwise be laid out whole, which
// freezes the window for seconds at a million characters; the cost of what
// is drawn must not grow with the text.
//
// DrawnLength: how many characters a screen can show at most, every one at
// least as wide as the narrowest of them (1 pixel at the least) and every
// line as high as the font's line:
//   screen 1024 x 768, line 15, narrowest 6  -> 170 per line x 51 lines = 8670
//   screen 1024 x 768, line 15, narrowest 0  -> 1024 x 51 = 52224
//   screen 0 x 0 (none)                      -> 0
//
// DrawnText: the text itself when it has no more characters than that,
// otherwise its start, ended by "…", the whole of both no longer than that:
//   "abcdef", 6 -> "abcdef"          "abcdef", 4 -> "abc…"
//   a surrogate pair across the cut  -> the cut before it, never within it
//   any text, 0 -> the text itself (no screen known: nothing is cut)

#include <QSize>
#include <QString>

class QFont;
class QScreen;

namespace ui {

qsizetype DrawnLength(QSize screen, int lineHeight, int narrowestAdvance);

QString DrawnText(const QString& text, qsizetype drawnLength);

// DrawnText for a text drawn in `font` on `screen` (the primary screen when
// null); the narrowest advance is that of the narrowest character the text
// holds.
QString DrawnTextOn(const QString& text, const QFont& font, const QScreen* screen);

} // namespace ui
