#pragma once
// The greeting of the site button on Win32: a dialog without an icon,
// captioned with the application title, holding the greeting text and one
// "OK" button, made for one showing and destroyed when it closes. It is laid
// out by rules::LayOutGreeting in dialog units of the system's message font;
// its frame is fixed, with a close box only; it stands in the middle of the
// monitor of the main window; OK, Enter, Escape and the close box all close
// it; Ctrl+C and Ctrl+Insert copy it (rules::BoxCopyText) and leave it up.
// While it is up every other window of the program is disabled (ModalScope)
// and the message loop keeps running.

#include <windows.h>

namespace win32 {

// Returns once the greeting has closed, however it was closed; throws when
// it cannot be made or shown.
void ShowGreeting(HWND mainWindow);

} // namespace win32
