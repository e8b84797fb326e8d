#include "ui/failure_display.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

QString FailureText(const QString& message) {
    const QByteArray bytes = message.toUtf8();
    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) > '.')
        return message + QLatin1Char('.');
    return message;
}

void ShowFailure(const std::exception& failure) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    FailureText(QString::fromUtf8(failure.what())), QMessageBox::Ok);
    box.exec();
}

} // namespace ui
