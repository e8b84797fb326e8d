#include "ui/window/outer_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// Watches the window until its frame is first known, fits it, and goes. It
// also goes when someone else has resized the window first: the user's size
// wins over the first one.
class OuterFrameFit : public QObject {
public:
    OuterFrameFit(QWidget& window, QSize outer) : QObject(&window), window_(window), outer_(outer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Some platforms know the frame as soon as the window is shown.
            QTimer::singleShot(0, this, &OuterFrameFit::Fit);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Fit() {
        if (!window_.isVisible() || window_.windowState() != Qt::WindowNoState)
            return;
        if (window_.size() != outer_)
            return Stop();
        const QRect frame = window_.frameGeometry();
        const QRect client = window_.geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        if (margins.isNull())
            return;
        Stop();
        window_.resize(ClientSizeWithin(outer_, margins));
    }

    void Stop() {
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    QSize outer_;
};

} // namespace

QSize ClientSizeWithin(QSize outer, QMargins frame) {
    return {outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom()};
}

void KeepOuterSize(QWidget& window, QSize outer) {
    window.installEventFilter(new OuterFrameFit(window, outer));
}

} // namespace ui
