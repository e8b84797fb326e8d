#pragma once
// The program's other windows while one of its modal boxes is up (a failure
// box, the greeting). The box alone takes input: every other window is
// disabled for as long as the scope lives, and afterwards everything is as
// it was before, also when the box could not be made or shown.
//   construction -> the active window is remembered; every top-level window
//                   of the thread that is visible and enabled now is disabled
//                   and listed
//   destruction  -> every listed window that still exists is enabled again;
//                   then the remembered window, if it still exists, is made
//                   the active window again (which gives its focus back)

#include <windows.h>

#include <vector>

namespace win32 {

class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // The window that was active when the scope began; null when none was.
    HWND RememberedWindow() const { return remembered_; }

private:
    HWND remembered_;
    std::vector<HWND> disabled_;
};

} // namespace win32
