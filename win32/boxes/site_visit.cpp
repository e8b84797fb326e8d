#include "win32/boxes/site_visit.h"

#include "win32/controls/window_text.h"

#include <shellapi.h>

namespace win32 {

void OpenSiteAddress(HWND owner, const char* address) {
    ShellExecuteW(owner, nullptr, WideFromUtf8(address).c_str(), nullptr, nullptr, SW_SHOW);
}

} // namespace win32
