#pragma once
// The rule of rules/drawn_text.h on Win32: no more of a box's text drawn
// than the monitor of its owner can show in the system's message font, so
// that a text of a million characters does not freeze the program while
// the box lays it out. A copy of the box (Ctrl+C) takes the text whole.
//   a short text                         -> the text itself
//   10^6 characters on a 1024 x 768 monitor
//                                        -> its start, ended by "…", no longer
//                                           than the monitor can show

#include <windows.h>

#include <string>

namespace win32 {

std::u16string DrawnTextOn(const std::u16string& text, HWND owner);

} // namespace win32
