#include "ui/controls/control_properties.h"

#include <QColor>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace ui {

namespace {

const QColor kTeal(0, 128, 128);

} // namespace

QString FontFamilyFrom(const QStringList& installed) {
    const QString preferred = QStringLiteral("MS Sans Serif");
    return installed.contains(preferred, Qt::CaseInsensitive) ? preferred
                                                               : QStringLiteral("Liberation Sans");
}

QFont FontOf(FontKind kind) {
    static const QString family = FontFamilyFrom(QFontDatabase::families());
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kind == FontKind::Label ? 13 : 11);
    font.setBold(kind != FontKind::Window);
    return font;
}

void ApplyProperties(QWidget& control, const ControlProperties& properties) {
    control.setGeometry(properties.bounds);
    if (properties.font != FontKind::Window)
        control.setFont(FontOf(properties.font));

    if (properties.font == FontKind::SiteButton) {
        QPalette palette = control.palette();
        palette.setColor(QPalette::ButtonText, kTeal);
        control.setPalette(palette);
    }
    // A field in the face colour instead of the window colour; the window
    // colour is the palette's own for fields and needs nothing.
    if (properties.colour == ColourKind::clBtnFace) {
        QPalette palette = control.palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        control.setPalette(palette);
        control.setAutoFillBackground(true);
    }

    control.setToolTip(QString::fromUtf8(properties.hint));
    if (properties.cursor == CursorKind::HandPoint)
        control.setCursor(Qt::PointingHandCursor);
}

} // namespace ui
