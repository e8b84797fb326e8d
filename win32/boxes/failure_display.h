#pragma once
// The one display of failures on Win32: the system's message box
// (MessageBoxW, flags MB_OK | MB_ICONERROR, 0x10), owned by the program's
// window, captioned with the application title, its text the failure's
// message with the period of rules::FailureText, drawn as far as its
// monitor can show it (DrawnTextOn, ended by "…" where cut). Ctrl+C and
// Ctrl+Insert in it copy it with the text whole (BoxCopyKeys).
//
// While it is up the message loop keeps running (a delay that expires
// meanwhile does its work, and a failure there stacks a second box on this
// one), and every other window of the program is disabled (ModalScope);
// afterwards they are enabled again and the window that was active is
// active again. The system places the box over its owner's monitor. Nothing
// escapes: when the box itself cannot be shown, the windows are still given
// back and the loop goes on.

#include <windows.h>

#include <exception>

namespace win32 {

void ShowFailure(const std::exception& failure) noexcept;

// The window that owns the failure boxes (the main window); none at first.
void SetFailureBoxOwner(HWND owner);

} // namespace win32
