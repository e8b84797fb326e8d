#pragma once
// A Qt key event as the window's rules see it (rules::KeyPress):
//   Key_Up / Key_Down / Key_PageUp / Key_PageDown, Key_Escape, Key_Enter,
//   Key_Return, Key_F4, Key_Tab, Key_Backtab, Key_C, Key_Insert
//                                     -> the key of that name; any other: Other
//   Shift, Control, Alt, Meta, Keypad -> the modifiers of those names

#include "rules/keys.h"

#include <Qt>

class QKeyEvent;

namespace ui {

rules::KeyPress KeyPressOf(int key, Qt::KeyboardModifiers modifiers);
rules::KeyPress KeyPressOf(const QKeyEvent& event);

} // namespace ui
