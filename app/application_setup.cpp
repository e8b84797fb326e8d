#include "app/application_setup.h"

#include "app/app_id.h"
#include "app/hint_timing_style.h"
#include "app/locale_watch.h"
#include "rules/form_definition.h"
#include "ui/application_icon.h"

#include <QApplication>
#include <QString>

namespace app {

QString ApplicationTitle() { return QString::fromUtf8(rules::kApplicationTitle); }

void SetUpApplication() {
    QGuiApplication::setApplicationDisplayName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    QApplication::setWindowIcon(ui::ApplicationIcon());
    InstallHintTimingStyle();
    WatchLocaleChanges();
}

} // namespace app
