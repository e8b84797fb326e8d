#pragma once
// Test help: stands in for the desktop's browser while it lives. Every http
// and https address handed to the desktop comes here instead, so that no
// browser starts:
//
//   an address opened               -> appended to `opened`
//   opened while a modal box is up  -> counted in `openedWhileBoxUp` as well
//   `noting` set by the test        -> called at each opening, to note more
//                                      of that moment

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace test {

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    // Forgets what was opened so far (for a catcher that outlives one test).
    void Forget();

    QList<QUrl> opened;
    int openedWhileBoxUp = 0;
    std::function<void(const QUrl&)> noting;

public slots:
    // Called by the desktop services by name, the only way they take a handler.
    void open(const QUrl& url);
};

} // namespace test
