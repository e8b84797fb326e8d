#include "ui/boxes/drawn_text_on.h"

#include "rules/drawn_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

#include <algorithm>

namespace ui {

qsizetype DrawnLength(QSize screen, int lineHeight, int narrowestAdvance) {
    return qsizetype(rules::DrawnLength({screen.width(), screen.height()}, lineHeight, narrowestAdvance));
}

QString DrawnText(const QString& text, qsizetype drawnLength) {
    if (drawnLength <= 0 || text.size() <= drawnLength)
        return text;
    return QString::fromStdU16String(rules::DrawnText(text.toStdU16String(), std::size_t(drawnLength)));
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
