#include "url_catcher.h"

#include <QApplication>
#include <QDesktopServices>

namespace test {

UrlCatcher::UrlCatcher() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

UrlCatcher::~UrlCatcher() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void UrlCatcher::Forget() {
    opened.clear();
    openedWhileBoxUp = 0;
}

void UrlCatcher::open(const QUrl& url) {
    opened << url;
    if (QApplication::activeModalWidget() != nullptr)
        ++openedWhileBoxUp;
    if (noting)
        noting(url);
}

} // namespace test
