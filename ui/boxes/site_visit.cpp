#include "ui/boxes/site_visit.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void OpenSiteAddress(const char* address) { QDesktopServices::openUrl(QUrl(QString::fromLatin1(address))); }

} // namespace ui
