#include "ui/controls/key_press.h"

#include <QKeyEvent>

namespace ui {

namespace {

rules::Key KeyOf(int key) {
    using rules::Key;
    switch (key) {
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Return: return Key::Return;
    case Qt::Key_F4: return Key::F4;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Backtab: return Key::Backtab;
    case Qt::Key_C: return Key::C;
    case Qt::Key_Insert: return Key::Insert;
    default: return Key::Other;
    }
}

} // namespace

rules::KeyPress KeyPressOf(int key, Qt::KeyboardModifiers modifiers) {
    rules::KeyPress press;
    press.key = KeyOf(key);
    press.modifiers.shift = modifiers.testFlag(Qt::ShiftModifier);
    press.modifiers.control = modifiers.testFlag(Qt::ControlModifier);
    press.modifiers.alt = modifiers.testFlag(Qt::AltModifier);
    press.modifiers.meta = modifiers.testFlag(Qt::MetaModifier);
    press.modifiers.keypad = modifiers.testFlag(Qt::KeypadModifier);
    return press;
}

rules::KeyPress KeyPressOf(const QKeyEvent& event) { return KeyPressOf(event.key(), event.modifiers()); }

} // namespace ui
