#include "ui/controls/TSpeedButton.h"

namespace ui {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setCheckable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, &TSpeedButton::Click);
}

} // namespace ui
