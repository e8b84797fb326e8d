#include "win32/controls/key_press.h"

namespace win32 {

namespace {

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

} // namespace

HeldModifiers ModifiersHeldNow() {
    return {Down(VK_SHIFT), Down(VK_CONTROL), Down(VK_MENU), Down(VK_LWIN) || Down(VK_RWIN)};
}

rules::KeyPress KeyPressOf(WPARAM virtualKey, LPARAM lParam, const HeldModifiers& held) {
    using rules::Key;
    const bool extended = (lParam & (1 << 24)) != 0;
    rules::KeyPress press;
    press.modifiers = {held.shift, held.control, held.alt, held.windows, false};
    switch (virtualKey) {
    case VK_UP: press.key = Key::Up; break;
    case VK_DOWN: press.key = Key::Down; break;
    case VK_PRIOR: press.key = Key::PageUp; break;
    case VK_NEXT: press.key = Key::PageDown; break;
    case VK_ESCAPE: press.key = Key::Escape; break;
    case VK_RETURN: press.key = extended ? Key::Enter : Key::Return; break;
    case VK_F4: press.key = Key::F4; break;
    case VK_TAB: press.key = Key::Tab; break;
    case 'C': press.key = Key::C; break;
    case VK_INSERT: press.key = Key::Insert; break;
    default: press.key = Key::Other; break;
    }
    // The keypad's keys other than Enter come without the extended bit; the
    // block between the keypad and the letters sends the same codes with it.
    const bool navigation = virtualKey == VK_UP || virtualKey == VK_DOWN || virtualKey == VK_PRIOR ||
                            virtualKey == VK_NEXT || virtualKey == VK_INSERT;
    press.modifiers.keypad = virtualKey == VK_RETURN ? extended : navigation && !extended;
    return press;
}

} // namespace win32
