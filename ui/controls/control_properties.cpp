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
    const QString preferred = QString::fromUtf8(rules::kFontFamily);
    return installed.contains(preferred, Qt::CaseInsensitive) ? preferred
                                                               : QStringLiteral("Liberation Sans");
}

QFont FontOf(rules::FontKind kind) {
    static const QString family = FontFamilyFrom(QFontDatabase::families());
    const rules::FontDefinition definition = rules::FontOf(kind);
    QFont font(family);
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

    if (rules::FontOf(row.font).teal) {
        QPalette palette = control.palette();
        palette.setColor(QPalette::ButtonText, kTeal);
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
