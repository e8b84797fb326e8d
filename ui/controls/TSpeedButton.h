#pragma once
// A button for the mouse alone: a raised face with a centred caption, no
// latching, never the keyboard focus and not in the tab order. A click is a
// press and a release over the button; a release elsewhere does nothing.
// Click is raised plainly; the window binds its handler inside the failure
// boundary (BindHandler).

#include <QToolButton>

namespace ui {

class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

signals:
    void Click();
};

} // namespace ui
