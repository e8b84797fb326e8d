#pragma once
// What the greeting asks the window manager for: a fixed dialog frame with a
// close box only. Called as the window is shown, before it is mapped.
//   an X11 window manager -> the Motif hints: functions move and close,
//                            decorations border, title and window menu (Qt's
//                            own from the window flags also ask resizing)
//   Openbox besides       -> the window typed a toolbar first, then a dialog
//   another platform than xcb (Wayland, offscreen)
//                         -> nothing: the window flags are all there is
//
// Openbox takes the iconify and maximise functions of a window from its type
// alone, not from the Motif hints, and gives both to every dialog; a toolbar
// it frames with its title and a close box, and focuses as it maps. Other
// window managers read the Motif hints (or give a modal dialog no iconify of
// their own), and some would not focus a toolbar as it maps, so only Openbox
// is told so.

class QWidget;

namespace ui {

void AskForCloseBoxOnly(QWidget& window);

} // namespace ui
