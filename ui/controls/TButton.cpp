#include "ui/controls/TButton.h"

#include "ui/window/handler_dispatch.h"

namespace ui {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    // Outside a dialog QPushButton clicks on Enter only when it is auto-default;
    // there is no dialog here, so this makes no button the window's default.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { RunHandler([this] { emit Click(); }); });
}

} // namespace ui
