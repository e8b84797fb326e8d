#pragma once
// Where the application's boxes stand: in the middle of one monitor.

class QScreen;
class QWidget;

namespace ui {

// The monitor that holds the widget's window; the primary monitor when there
// is no widget.
QScreen* ScreenOf(const QWidget* widget);

// Moves a top-level widget so that its frame, as large as it is now, stands
// in the middle of the monitor. Called once the widget knows its final size
// and frame, just before it appears.
void CentreOnScreen(QWidget& widget, QScreen* screen);

} // namespace ui
