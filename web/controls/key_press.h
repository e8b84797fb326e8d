#pragma once
// A key of the page's keyboard events as the window's rules see it
// (rules::KeyPress), from the event's key and code and the modifiers it held:
//   "ArrowUp" / "ArrowDown" / "PageUp" / "PageDown" -> Up / Down / PageUp / PageDown
//   "Escape", "Enter", "F4", "Insert"               -> Escape, Return, F4, Insert
//   "Enter" with code "NumpadEnter"                 -> Enter
//   "Tab" -> Tab (Shift held: shift set)            "c" / "C" / "с" with code "KeyC" -> C
//   code "Numpad8" / "Numpad2" / "Numpad9" / "Numpad3" / "Numpad0" (NumLock off)
//                                                   -> the same keys, keypad set
//   anything else                                   -> Other

#include "rules/keys.h"

#include <string>

namespace web {

rules::KeyPress KeyPressOf(const std::string& key, const std::string& code, bool shift, bool control, bool alt,
                           bool meta);

} // namespace web
