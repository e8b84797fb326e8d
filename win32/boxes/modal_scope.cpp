#include "win32/boxes/modal_scope.h"

namespace win32 {

namespace {

BOOL CALLBACK DisableIfUp(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

} // namespace

ModalScope::ModalScope() : remembered_(GetActiveWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), &DisableIfUp, reinterpret_cast<LPARAM>(&disabled_));
}

ModalScope::~ModalScope() {
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    if (remembered_ && IsWindow(remembered_))
        SetActiveWindow(remembered_);
}

} // namespace win32
