#pragma once
// A window platform that cannot be had ends the program with one line on
// standard error and exit code 1, as any start-up that fails before the
// window exists ends with 1. Without this the toolkit aborts (a core dump)
// after telling the user to reinstall, although nothing is broken: there is
// only no display to open.
//
// NoPlatformMessage(program, QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY), each
// variable null when not set (its value before any ":" option for the first):
//   null, null, null  -> "batten-weight: no display could be opened: neither DISPLAY
//                         nor WAYLAND_DISPLAY is set"
//   "xcb", null, "wayland-0" -> the same, but "DISPLAY is not set" (xcb needs it)
//   null, ":99", null -> "batten-weight: no display could be opened: the X display
//                         \":99\" named by DISPLAY does not answer"
//   "wayland", x, null -> "batten-weight: no display could be opened: WAYLAND_DISPLAY
//                         is not set"
//   "wayland", x, "w-0" -> "... the Wayland display \"w-0\" named by WAYLAND_DISPLAY
//                         does not answer"
//   "nosuch", x, y    -> "batten-weight: the window platform \"nosuch\" named by
//                         QT_QPA_PLATFORM could not be started"
//
// PlatformStartWatch, alive while QApplication is being constructed: what
// the toolkit says meanwhile is held back; a fatal message (no platform could
// be started) ends the program at once with the line above and exit code 1,
// dropping what was held back; once the watch ends without one, everything
// held back is said as it would have been, in order.

#include <QString>
#include <QtGlobal>

namespace app {

QString NoPlatformMessage(const QString& program, const char* platform, const char* display,
                          const char* waylandDisplay);

class PlatformStartWatch {
public:
    PlatformStartWatch();
    ~PlatformStartWatch();

    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
};

} // namespace app
