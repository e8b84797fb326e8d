#pragma once
// Test help: closes every failure box as soon as it is up, as a user
// pressing OK would, and keeps the texts it showed in order.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace test {

class BoxCloser : public QObject {
public:
    BoxCloser() {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                box->close();
            }
        });
        poll_.start();
    }
    QStringList Texts() const { return texts_; }

private:
    QTimer poll_;
    QStringList texts_;
};

} // namespace test
