#include "ui/controls/open_list_keys.h"

namespace ui {

OpenListKey InOpenList(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's Enter and arrows are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    constexpr Qt::KeyboardModifiers command = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool plain = !(modifiers & command);
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (modifiers == Qt::AltModifier)
            return {OpenListAction::Close};
        if (plain)
            return {OpenListAction::Step, key == Qt::Key_Up ? ArrowKey::Up : ArrowKey::Down};
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (plain)
            return {OpenListAction::Step, key == Qt::Key_PageUp ? ArrowKey::PageUp : ArrowKey::PageDown};
        break;
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_F4:
        if (modifiers == Qt::NoModifier)
            return {OpenListAction::Close};
        break;
    case Qt::Key_Tab:
        if (plain && !(modifiers & Qt::ShiftModifier))
            return {OpenListAction::CloseAndFocusNext};
        if (plain)
            return {OpenListAction::CloseAndFocusPrevious};
        break;
    case Qt::Key_Backtab:
        if (plain)
            return {OpenListAction::CloseAndFocusPrevious};
        break;
    default: break;
    }
    return {OpenListAction::Text};
}

} // namespace ui
