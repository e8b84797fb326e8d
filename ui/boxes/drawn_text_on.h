#pragma once
// The rule of rules/drawn_text.h (no more of a box's text drawn than a
// screen can show) on Qt's types, and the measure of a text in a Qt font.
//   DrawnLength(QSize(1024, 768), 15, 6) -> 8670     DrawnText("abcdef", 4) -> "abc…"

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
