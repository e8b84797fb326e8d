#include "app/platform_start.h"

#include <QMessageLogContext>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace app {

namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
std::vector<HeldMessage>* held = nullptr;
// The toolkit may speak from a thread of its own meanwhile.
std::mutex heldLock;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString line =
            NoPlatformMessage(QStringLiteral("batten-weight"), std::getenv("QT_QPA_PLATFORM"),
                              std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
        // Inside the toolkit's constructor: nothing may be torn down from here.
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held->push_back({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

QString NoPlatformMessage(const QString& program, const char* platform, const char* display,
                          const char* waylandDisplay) {
    const QString prefix = program + QStringLiteral(": ");
    const QString requested = IsSet(platform) ? QString::fromLocal8Bit(platform).section(QLatin1Char(':'), 0, 0)
                                              : QString();
    const QString noDisplay = prefix + QStringLiteral("no display could be opened: ");
    if (requested.isEmpty() || requested == QStringLiteral("xcb")) {
        if (IsSet(display))
            return noDisplay + QStringLiteral("the X display \"%1\" named by DISPLAY does not answer")
                                   .arg(QString::fromLocal8Bit(display));
        if (requested.isEmpty() && !IsSet(waylandDisplay))
            return noDisplay + QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return noDisplay + QStringLiteral("DISPLAY is not set");
    }
    if (requested.startsWith(QStringLiteral("wayland"))) {
        if (IsSet(waylandDisplay))
            return noDisplay +
                   QStringLiteral("the Wayland display \"%1\" named by WAYLAND_DISPLAY does not answer")
                       .arg(QString::fromLocal8Bit(waylandDisplay));
        return noDisplay + QStringLiteral("WAYLAND_DISPLAY is not set");
    }
    return prefix + QStringLiteral("the window platform \"%1\" named by QT_QPA_PLATFORM could not be started")
                        .arg(requested);
}

PlatformStartWatch::PlatformStartWatch() {
    held = new std::vector<HeldMessage>;
    previous = qInstallMessageHandler(Hold);
}

PlatformStartWatch::~PlatformStartWatch() {
    qInstallMessageHandler(previous);
    std::vector<HeldMessage>* messages = nullptr;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        messages = std::exchange(held, nullptr);
    }
    for (const HeldMessage& message : *messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete messages;
}

} // namespace app
