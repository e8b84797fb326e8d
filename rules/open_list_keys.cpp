#include "rules/open_list_keys.h"

namespace rules {

OpenListKey InOpenList(const KeyPress& press) {
    const Modifiers& m = press.modifiers;
    const bool plain = !m.control && !m.alt && !m.meta;
    const bool none = plain && !m.shift;
    const bool altOnly = m.alt && !m.control && !m.meta && !m.shift;
    switch (press.key) {
    case Key::Up:
    case Key::Down:
        if (altOnly)
            return {OpenListAction::Close};
        if (plain)
            return {OpenListAction::Step, press.key == Key::Up ? ArrowKey::Up : ArrowKey::Down};
        break;
    case Key::PageUp:
    case Key::PageDown:
        if (plain)
            return {OpenListAction::Step, press.key == Key::PageUp ? ArrowKey::PageUp : ArrowKey::PageDown};
        break;
    case Key::Escape:
    case Key::Enter:
    case Key::Return:
    case Key::F4:
        if (none)
            return {OpenListAction::Close};
        break;
    case Key::Tab:
        if (none)
            return {OpenListAction::CloseAndFocusNext};
        if (plain)
            return {OpenListAction::CloseAndFocusPrevious};
        break;
    case Key::Backtab:
        if (plain)
            return {OpenListAction::CloseAndFocusPrevious};
        break;
    default: break;
    }
    return {OpenListAction::Text};
}

} // namespace rules
