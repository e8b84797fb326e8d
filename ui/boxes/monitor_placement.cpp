#include "ui/boxes/monitor_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

QScreen* ScreenOf(const QWidget* widget) {
    QScreen* screen = widget ? widget->window()->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget& widget, QScreen* screen) {
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = widget.frameGeometry().size();
    widget.move(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
}

} // namespace ui
