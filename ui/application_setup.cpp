#include "ui/application_setup.h"

#include "ui/app_id.h"
#include "ui/application_icon.h"
#include "ui/hint_timing.h"
#include "ui/locale_watch.h"

#include <QApplication>
#include <QString>

namespace ui {

QString ApplicationTitle() { return QStringLiteral("Вес обрешетки"); }

void SetUpApplication() {
    QGuiApplication::setApplicationDisplayName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    QApplication::setWindowIcon(ApplicationIcon());
    InstallHintTiming();
    WatchLocaleChanges();
}

} // namespace ui
