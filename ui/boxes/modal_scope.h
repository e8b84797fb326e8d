#pragma once
// The application's other windows while one of its modal boxes is up (a
// failure box, the greeting). The box alone takes input: every other window
// is disabled for as long as the scope lives, and afterwards everything is as
// it was before, also when the box could not be made or shown.
//
//   construction -> the active window is remembered; every top-level window
//                   that is visible and enabled now is disabled and listed,
//                   together with the widget it had given the focus to and,
//                   when that is a text field, its caret and selection
//   destruction  -> every listed window that still exists is enabled again
//                   and gets its focus widget back (when that still exists
//                   and is enabled), with the caret and the selection it had
//                   (see EditCaret); then the remembered window, if it still
//                   exists, is made the active window again
//
// Disabling a window takes the focus away from its widgets, which clears the
// selection of a text field, and enabling it again gives neither back; so
// both are restored by hand, and the user goes on typing where he was: with
// "0" of "40" selected before the box, "5" after it gives "45".

#include "ui/boxes/edit_caret.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace ui {

class ModalScope {
public:
    ModalScope();
    ~ModalScope();

    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // The window that was active when the scope began; null when none was,
    // or when it has been destroyed since.
    QWidget* RememberedWindow() const;

private:
    struct DisabledWindow {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
        EditCaret caret;
    };

    QPointer<QWidget> remembered_;
    std::vector<DisabledWindow> disabled_;
};

} // namespace ui
