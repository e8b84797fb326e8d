#include "ui/controls/TSpeedButton.h"

#include "ui/window/handler_dispatch.h"

namespace ui {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setCheckable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] { RunHandler([this] { emit Click(); }); });
}

} // namespace ui
