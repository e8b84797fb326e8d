#pragma once
// A push button that is a tab stop but neither a default nor a cancel button
// of its window:
//   focused, Enter / Return / Space -> Click
//   not focused, Enter anywhere      -> nothing
//   Esc                              -> never a Click
// Click is raised plainly; the window binds its handler inside the failure
// boundary (BindHandler).

#include <QPushButton>

namespace ui {

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void Click();
};

} // namespace ui
