#include "web/controls/key_press.h"

namespace web {

rules::KeyPress KeyPressOf(const std::string& key, const std::string& code, bool shift, bool control, bool alt,
                           bool meta) {
    rules::KeyPress press;
    press.modifiers = {shift, control, alt, meta, code.rfind("Numpad", 0) == 0};
    using rules::Key;
    if (key == "ArrowUp")
        press.key = Key::Up;
    else if (key == "ArrowDown")
        press.key = Key::Down;
    else if (key == "PageUp")
        press.key = Key::PageUp;
    else if (key == "PageDown")
        press.key = Key::PageDown;
    else if (key == "Escape")
        press.key = Key::Escape;
    else if (key == "Enter")
        press.key = code == "NumpadEnter" ? Key::Enter : Key::Return;
    else if (key == "F4")
        press.key = Key::F4;
    else if (key == "Tab")
        press.key = Key::Tab;
    else if (key == "Insert")
        press.key = Key::Insert;
    else if (code == "KeyC")
        // The key's place, whatever letter the layout gives it (Ctrl+C is
        // the same key under a Cyrillic layout).
        press.key = Key::C;
    return press;
}

} // namespace web
