#pragma once
// A message box copied to the clipboard as text, as the system's own boxes
// copy themselves on Ctrl+C and Ctrl+Insert: the caption, the text and the
// buttons between divider lines of 27 "-", one line each, every button
// followed by three spaces, each line ended by "\n". UTF-8.
//
//   "Вес обрешетки", "'abc' is not a valid floating point value.", {"OK"} ->
//     "---------------------------\n"
//     "Вес обрешетки\n"
//     "---------------------------\n"
//     "'abc' is not a valid floating point value.\n"
//     "---------------------------\n"
//     "OK   \n"
//     "---------------------------\n"
//   two buttons {"OK", "Cancel"} -> their line "OK   Cancel   "
//   a button caption "&OK" -> "OK" (the mnemonic mark is no text; "&&" is one "&")
//
// Copying changes nothing else: the box stays up, and so does the window
// beneath it.
//
// IsCopyKey: Ctrl+C and Ctrl+Insert (also the keypad's Insert) copy; with
// Shift or Alt as well, or any other key, nothing.

#include "rules/keys.h"

#include <string>
#include <vector>

namespace rules {

std::string BoxCopyText(const std::string& caption, const std::string& text,
                        const std::vector<std::string>& buttons);

bool IsCopyKey(const KeyPress& press);

} // namespace rules
