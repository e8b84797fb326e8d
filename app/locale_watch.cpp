#include "app/locale_watch.h"

#include "calc/number_text.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace app {

namespace {

class LocaleWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt hands the change on to every widget; the application and the
        // windows are enough to hear it once or twice.
        if (event->type() == QEvent::LocaleChange &&
            (watched == qApp || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())))
            calc::ReadDecimalMark();
        return false;
    }
};

} // namespace

void WatchLocaleChanges() { qApp->installEventFilter(new LocaleWatch(qApp)); }

} // namespace app
