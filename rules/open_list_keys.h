#pragma once
// What a key does while the list of an editable drop-down box is open. The
// keyboard stays with the box's text field: the list only shows where the
// text stands, so most keys edit the text as in the closed box. The keypad's
// keys are the same keys as the main block's.
//
//   Up / Down / PageUp / PageDown (no Ctrl, Alt or Meta) -> Step, by that key
//   Escape, Enter, Return, F4 (no modifier), Alt+Up, Alt+Down
//                                                        -> Close (a step has
//                                                           chosen already;
//                                                           nothing more is)
//   Tab                                                  -> Close, focus to the next control
//   Shift+Tab, Backtab                                   -> Close, focus to the previous one
//   anything else: characters, Backspace, Delete, Left, Right, Home, End,
//   Ctrl+A, cut, copy, paste, undo, Ctrl+Up, Ctrl+Tab    -> Text, as in the closed box

#include "rules/arrow_step.h"
#include "rules/keys.h"

namespace rules {

enum class OpenListAction { Step, Close, CloseAndFocusNext, CloseAndFocusPrevious, Text };

struct OpenListKey {
    OpenListAction action = OpenListAction::Text;
    ArrowKey step = ArrowKey::Down; // for Step only
};

OpenListKey InOpenList(const KeyPress& press);

} // namespace rules
