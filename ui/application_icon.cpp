#include "ui/application_icon.h"

#include <QImage>
#include <QPixmap>

namespace ui {

namespace {

// The picture, compiled in as XPM source: read by Qt's own XPM reader
// straight from the array, without the image-format plugins (and the
// libraries behind them) that reading it as a file would load and ask first.
#include "packaging/MAINICON.xpm"

} // namespace

QIcon ApplicationIcon() { return QIcon(QPixmap::fromImage(QImage(MAINICON_xpm))); }

} // namespace ui
