#pragma once
// A Win32 key as the window's rules see it (rules::KeyPress), with the
// modifiers held at the time of the message:
//   VK_UP / VK_DOWN / VK_PRIOR / VK_NEXT, VK_ESCAPE, VK_RETURN, VK_F4,
//   VK_TAB, 'C', VK_INSERT -> Up / Down / PageUp / PageDown, Escape, Return,
//                             F4, Tab, C, Insert; any other: Other
//   VK_RETURN of the keypad (extended key) -> Enter
//   the arrows, pages and Insert of the keypad (not extended, NumLock off)
//                          -> the same keys, keypad set
//   Shift, Ctrl, Alt held  -> shift, control, alt (the Windows key: meta)

#include "rules/keys.h"

#include <windows.h>

namespace win32 {

struct HeldModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool windows = false;
};

HeldModifiers ModifiersHeldNow();

// `lParam` is the key message's: its bit 24 tells an extended key.
rules::KeyPress KeyPressOf(WPARAM virtualKey, LPARAM lParam, const HeldModifiers& held);

} // namespace win32
