#include "ui/site_visit.h"

#include "ui/greeting_dialog.h"
#include "ui/site_address.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void GreetAndOpenSite(QWidget* mainWindow) {
    ShowGreeting(mainWindow);
    OpenSiteAddress();
}

void OpenSiteAddress() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(SiteAddress)));
}

} // namespace ui
