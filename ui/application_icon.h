#pragma once
// The icon MAINICON (packaging/MAINICON.xpm, compiled in as XPM source): the icon of
// the taskbar entry and of every window that has none of its own.

#include <QIcon>

namespace ui {

QIcon ApplicationIcon();

} // namespace ui
