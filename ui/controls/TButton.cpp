#include "ui/controls/TButton.h"

namespace ui {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    // Outside a dialog QPushButton clicks on Enter only when it is auto-default;
    // there is no dialog here, so this makes no button the window's default.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

} // namespace ui
