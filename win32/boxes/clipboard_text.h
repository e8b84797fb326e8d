#pragma once
// A text put on the clipboard as the system's boxes put a copy of themselves
// there: as Unicode text, its lines ended by CR LF.
//   "a\nb\n" -> the clipboard's text "a\r\nb\r\n"

#include <windows.h>

#include <string>

namespace win32 {

// False when the clipboard could not be had.
bool PutTextOnClipboard(HWND owner, const std::string& utf8);

} // namespace win32
