#pragma once
// Test help: what the Win32 suites read of a window and its controls without
// touching it, through the window messages and the calls that only look.
//
//   TextOf(window)          -> its text (WM_GETTEXT), UTF-8
//   ClassOf(window)         -> its window class: "ComboBox", "Edit", ...
//   BoundsInParent(control) -> its rectangle in its parent's client area:
//                              Label1 -> {32, 24, 108, 16}
//   FontOf(window)          -> the font it paints with (WM_GETFONT, GetObject)
//   Marked(edit)            -> its text, caret and selection in the caret
//                              notation of caret_notation.h: "4[0]", "45|"
//   Focused(control)        -> whether the keyboard focus is on it or on a
//                              part of it (a combo box's field)
//   TooltipOf(window)       -> the tooltip control the window owns, or null
//   ToolsOf(tooltip)        -> the controls it has a hint for, with the hint
//   ShownTip(tooltip)       -> the hint it shows now, "" while none is shown
//   ClosedComboHeight(font) -> the height the system gives a closed
//                              drop-down box (CBS_DROPDOWN) in that font
//   CaptionSize(label)      -> its caption's size in its font: one line, or
//                              wrapped within its width where it wraps
// A rules::Rect prints as "{left, top, width x height}" in a failure.

#include "rules/geometry.h"

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace rules {

void PrintTo(const Rect& rect, std::ostream* out);

} // namespace rules

namespace test {

std::string TextOf(HWND window);
std::string ClassOf(HWND window);
rules::Rect BoundsInParent(HWND control);
LOGFONTW FontOf(HWND window);
std::string Marked(HWND edit);
bool Focused(HWND control);

struct Tool {
    HWND control;
    std::string hint;
};

HWND TooltipOf(HWND window);
std::vector<Tool> ToolsOf(HWND tooltip);
std::string ShownTip(HWND tooltip);

int ClosedComboHeight(HFONT font);
SIZE CaptionSize(HWND label);

} // namespace test
