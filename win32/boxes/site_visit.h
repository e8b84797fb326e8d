#pragma once
// The site button's address handed to the shell, to open with its default
// action (the default browser): ShellExecuteW with the main window as owner,
// no verb, no parameters, no folder, SW_SHOW. Whether it could is not looked
// at: nothing is reported and nothing in the window changes.

#include <windows.h>

namespace win32 {

void OpenSiteAddress(HWND owner, const char* address);

} // namespace win32
