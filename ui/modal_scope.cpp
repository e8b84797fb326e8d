#include "ui/modal_scope.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace ui {

ModalScope::ModalScope() : remembered_(QApplication::activeWindow()) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    disabled_.reserve(static_cast<std::size_t>(windows.size()));
    for (QWidget* window : windows) {
        if (!window->isVisible() || !window->isEnabled())
            continue;
        // Taken before disabling, which clears it.
        disabled_.push_back({window, window->focusWidget()});
        window->setEnabled(false);
    }
}

ModalScope::~ModalScope() {
    for (const DisabledWindow& entry : disabled_) {
        if (!entry.window)
            continue;
        entry.window->setEnabled(true);
        if (entry.focus && entry.focus->isEnabled())
            entry.focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (remembered_)
        remembered_->activateWindow();
}

QWidget* ModalScope::RememberedWindow() const {
    return remembered_;
}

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
