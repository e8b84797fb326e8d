#include "app/start_up_failure.h"

#include "calc/failures.h"
#include "ui/boxes/failure_display.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <dlfcn.h>

namespace app {

namespace {

// An address within the program's image, counted from the image's start, so
// that it names the same code on every run.
std::uintptr_t ImageOffset(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) != 0 && info.dli_fbase != nullptr)
        return reinterpret_cast<std::uintptr_t>(address) -
               reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    return reinterpret_cast<std::uintptr_t>(address);
}

} // namespace

QString StartUpMessage(const QString& message) {
    if (message.isEmpty() || message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}

QString StartUpFailureText(const QString& className, const QString& module, std::uintptr_t address,
                           const QString& message) {
    const QString hex = QStringLiteral("%1").arg(static_cast<quint32>(address), 8, 16, QLatin1Char('0'));
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
        .arg(className, module, hex.toUpper(), StartUpMessage(message));
}

void ShowStartUpFailure(const std::exception_ptr& failure) {
    const std::uintptr_t address = ImageOffset(__builtin_return_address(0));
    QString className = QStringLiteral("Exception");
    QString message;
    try {
        std::rethrow_exception(failure);
    } catch (const calc::Exception& e) {
        className = QString::fromUtf8(e.ClassName());
        message = ui::FailureMessage(e);
    } catch (const std::exception& e) {
        message = ui::FailureMessage(e);
    } catch (...) {
    }
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    // The program ends here; its title must not be added to this caption.
    QGuiApplication::setApplicationDisplayName(QString());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    StartUpFailureText(className, module, address, message), QMessageBox::Ok);
    // The message may quote a text: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace app
