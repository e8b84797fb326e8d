#include "app/start_up_failure.h"

#include "rules/start_up_failure_text.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <dlfcn.h>

#include <cstdint>
#include <string>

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

void ShowStartUpFailure(const std::exception_ptr& failure) {
    const std::uintptr_t address = ImageOffset(__builtin_return_address(0));
    const rules::StartUpFailure described = rules::DescribeStartUpFailure(failure);
    const std::string module = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    const std::string text = rules::StartUpFailureText(described.className, module, address, described.message);

    // The program ends here; its title must not be added to this caption.
    QGuiApplication::setApplicationDisplayName(QString());
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(rules::kStartUpFailureCaption),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok);
    // The message may quote a text: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace app
