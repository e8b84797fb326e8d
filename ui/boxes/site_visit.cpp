#include "ui/boxes/site_visit.h"

#include "ui/boxes/greeting_dialog.h"
#include "ui/boxes/site_address.h"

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
