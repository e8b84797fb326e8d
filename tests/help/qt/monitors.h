#pragma once
// Test help for where a box or dialog stands on the monitors.
//
// The suites that place windows run twice: on the one monitor of the
// offscreen platform, and with two monitors side by side (the *_two_monitors
// tests, which set BW_MONITORS=2). A row for the second monitor exists only
// where there is one, so nothing is skipped; a run set up for two monitors
// that has fewer fails instead of losing those rows.
//
//   BW_MONITORS unset, 1 monitor   -> MonitorsAsSetUp true, HasSecondMonitor false
//   BW_MONITORS=2,     2 monitors  -> MonitorsAsSetUp true, HasSecondMonitor true
//   BW_MONITORS=2,     1 monitor   -> MonitorsAsSetUp false

#include <QByteArray>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace test {

inline bool HasSecondMonitor() {
    return QGuiApplication::screens().size() > 1;
}

inline bool MonitorsAsSetUp() {
    return !qEnvironmentVariableIsSet("BW_MONITORS") ||
           QGuiApplication::screens().size() == qEnvironmentVariableIntValue("BW_MONITORS");
}

inline QByteArray MonitorsMessage() {
    return "BW_MONITORS=" + qgetenv("BW_MONITORS") + " but the platform shows " +
           QByteArray::number(QGuiApplication::screens().size()) + " monitor(s)";
}

// In the middle of the area, to a pixel of rounding: the frame, where the
// window system tells its size before the window appears (as offscreen does),
// else the client area (a window manager adds its frame only afterwards).
inline bool CentredIn(const QRect& frame, const QRect& client, const QRect& area) {
    const auto centred = [&](const QRect& r) {
        return qAbs(r.center().x() - area.center().x()) <= 1 &&
               qAbs(r.center().y() - area.center().y()) <= 1;
    };
    return centred(frame) || centred(client);
}

} // namespace test
