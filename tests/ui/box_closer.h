#pragma once
// Test help: closes every message box with its OK button as soon as the box's
// own event loop runs, as a user pressing OK would, and keeps the texts the
// boxes showed, in order.
//
//   a box shown          -> its text appended to Texts()
//   its loop running     -> OK clicked, Closed() one more
//   a box without OK     -> closed all the same, not counted in Closed()

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <memory>

namespace test {

class BoxCloser : public QObject {
public:
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;

    QStringList Texts() const { return seen_->texts; }
    int Closed() const { return seen_->closed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box != nullptr) {
            seen_->texts << box->text();
            QPointer<QMessageBox> shown(box);
            std::shared_ptr<Seen> seen = seen_;
            QMetaObject::invokeMethod(
                box,
                [seen, shown] {
                    if (!shown)
                        return;
                    if (QAbstractButton* ok = shown->button(QMessageBox::Ok)) {
                        QTest::mouseClick(ok, Qt::LeftButton);
                        ++seen->closed;
                    } else {
                        shown->close();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Kept apart from the object, which tests hold const.
    struct Seen {
        QStringList texts;
        int closed = 0;
    };
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

} // namespace test
