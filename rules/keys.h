#pragma once
// A key press as the window's rules see it, whatever toolkit reported it:
// the keys that have a meaning of their own in a drop-down box or a box of
// the window, and the modifiers held. Each front end maps its own key codes
// onto these; every other key is Other.

namespace rules {

enum class Key { Up, Down, PageUp, PageDown, Escape, Enter, Return, F4, Tab, Backtab, C, Insert, Other };

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
    bool keypad = false; // the key is on the numeric keypad
};

struct KeyPress {
    Key key = Key::Other;
    Modifiers modifiers;
};

} // namespace rules
