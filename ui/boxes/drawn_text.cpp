#include "ui/boxes/drawn_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

#include <algorithm>

namespace ui {

qsizetype DrawnLength(QSize screen, int lineHeight, int narrowestAdvance) {
    if (screen.width() <= 0 || screen.height() <= 0)
        return 0;
    const qsizetype perLine = screen.width() / std::max(1, narrowestAdvance);
    const qsizetype lines = screen.height() / std::max(1, lineHeight);
    return perLine * lines;
}

QString DrawnText(const QString& text, qsizetype drawnLength) {
    if (drawnLength <= 0 || text.size() <= drawnLength)
        return text;
    qsizetype kept = drawnLength - 1;
    if (kept > 0 && text[kept - 1].isHighSurrogate() && text[kept].isLowSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

QString DrawnTextOn(const QString& text, const QFont& font, const QScreen* screen) {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return text;
    const QFontMetrics metrics(font);
    const QSize size = screen->geometry().size();
    // Nothing to measure when even one pixel a character fits.
    if (text.size() <= DrawnLength(size, metrics.lineSpacing(), 1))
        return text;
    QSet<QChar> seen;
    int narrowest = metrics.horizontalAdvance(QChar(0x2026));
    for (const QChar c : text) {
        if (c.isSurrogate() || seen.contains(c))
            continue;
        seen.insert(c);
        narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
    }
    return DrawnText(text, DrawnLength(size, metrics.lineSpacing(), narrowest));
}

} // namespace ui
