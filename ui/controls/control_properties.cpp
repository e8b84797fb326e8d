#include "ui/controls/control_properties.h"

#include <QColor>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

#include <optional>

namespace ui {

QString FontFamilyFrom(const QString& family, const QStringList& installed) {
    return installed.contains(family, Qt::CaseInsensitive) ? family : QStringLiteral("Liberation Sans");
}

QFont FontOf(rules::FontKind kind) {
    static const QStringList installed = QFontDatabase::families();
    const rules::FontDefinition definition = rules::FontOf(kind);
    QFont font(FontFamilyFrom(QString::fromUtf8(definition.family), installed));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(definition.pixelHeight);
    font.setBold(definition.bold);
    return font;
}

void ApplyProperties(QWidget& control, const rules::ComponentDefinition& row) {
    const rules::Rect& bounds = row.bounds;
    control.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    if (row.font != rules::FontKind::Window)
        control.setFont(ui::FontOf(row.font));

    if (const std::optional<rules::Rgb> colour = rules::FontOf(row.font).colour) {
        const QColor caption(colour->red, colour->green, colour->blue);
        QPalette palette = control.palette();
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(role, caption);
        control.setPalette(palette);
    }
    // A field in the face colour instead of the window colour; the window
    // colour is the palette's own for fields and needs nothing.
    if (row.colour == rules::ColourKind::clBtnFace) {
        QPalette palette = control.palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        control.setPalette(palette);
        control.setAutoFillBackground(true);
    }

    control.setToolTip(QString::fromUtf8(row.hint));
    if (row.cursor == rules::CursorKind::HandPoint)
        control.setCursor(Qt::PointingHandCursor);
}

} // namespace ui
