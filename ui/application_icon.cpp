#include "ui/application_icon.h"

// A resource compiled into a static library is registered only when asked for.
static void RegisterIconResource() { Q_INIT_RESOURCE(MAINICON); }

namespace ui {

QIcon ApplicationIcon() {
    RegisterIconResource();
    return QIcon(QStringLiteral(":/MAINICON.xpm"));
}

} // namespace ui
