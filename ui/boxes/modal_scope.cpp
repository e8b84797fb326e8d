#include "ui/boxes/modal_scope.h"

#include <QApplication>

namespace ui {

ModalScope::ModalScope() : remembered_(QApplication::activeWindow()) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    disabled_.reserve(static_cast<std::size_t>(windows.size()));
    for (QWidget* window : windows) {
        if (!window->isVisible() || !window->isEnabled())
            continue;
        // Taken before disabling, which clears them.
        QWidget* focus = window->focusWidget();
        disabled_.push_back({window, focus, EditCaret::Of(focus)});
        window->setEnabled(false);
    }
}

ModalScope::~ModalScope() {
    for (const DisabledWindow& entry : disabled_) {
        if (!entry.window)
            continue;
        entry.window->setEnabled(true);
        if (entry.focus && entry.focus->isEnabled()) {
            entry.focus->setFocus(Qt::ActiveWindowFocusReason);
            entry.caret.Restore();
        }
    }
    if (remembered_)
        remembered_->activateWindow();
}

QWidget* ModalScope::RememberedWindow() const {
    return remembered_;
}

} // namespace ui
