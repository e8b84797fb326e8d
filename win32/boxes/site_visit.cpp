#include "win32/boxes/site_visit.h"

#include "win32/controls/window_text.h"

#include <shellapi.h>

namespace win32 {

namespace {

// shell32 is loaded the first time the site is opened, not with the program:
// most starts never open it, and loading it (with the libraries it needs in
// turn) is some 3 ms of every start under wine.
decltype(&ShellExecuteW) ShellExecuteOfTheSystem() {
    static const auto execute = [] {
        const HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return shell ? reinterpret_cast<decltype(&ShellExecuteW)>(
                           reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")))
                     : nullptr;
    }();
    return execute;
}

} // namespace

void OpenSiteAddress(HWND owner, const char* address) {
    if (const auto execute = ShellExecuteOfTheSystem())
        execute(owner, nullptr, WideFromUtf8(address).c_str(), nullptr, nullptr, SW_SHOW);
}

} // namespace win32
