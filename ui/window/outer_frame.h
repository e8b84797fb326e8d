#pragma once
// The window's outer size, frame and caption bar included. Qt sizes a window
// by its client area and learns the frame only once the window manager has
// framed the shown window; so the client area is fitted once, as soon as the
// frame is known:
//   frame reported (l, t, r, b), normal state -> client outer - (l + r, t + b),
//                                                frame corner kept where it was
//   no frame reported (no window manager)      -> client stays outer; nothing to do
//   shown maximised, minimised or full screen  -> nothing

#include <QMargins>
#include <QSize>

class QWidget;

namespace ui {

// The client size that gives a window of this outer size with this frame.
//   331 x 388, frame 1, 20, 1, 1 -> 329 x 367
QSize ClientSizeWithin(QSize outer, QMargins frame);

void KeepOuterSize(QWidget& window, QSize outer);

} // namespace ui
