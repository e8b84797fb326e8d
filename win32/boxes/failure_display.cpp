#include "win32/boxes/failure_display.h"

#include "rules/failure_text.h"
#include "rules/form_definition.h"
#include "rules/utf16.h"
#include "win32/boxes/box_copy_keys.h"
#include "win32/boxes/drawn_text_on.h"
#include "win32/boxes/modal_scope.h"
#include "win32/controls/window_text.h"

#include <string>

namespace win32 {

namespace {

HWND owner = nullptr;

} // namespace

void SetFailureBoxOwner(HWND window) { owner = window; }

void ShowFailure(const std::exception& failure) noexcept {
    try {
        const std::string text = rules::FailureText(rules::FailureMessage(failure));
        HWND boxOwner = owner && IsWindow(owner) ? owner : nullptr;
        const std::wstring drawn = Wide(DrawnTextOn(rules::Utf16(text), boxOwner));
        const std::wstring caption = WideFromUtf8(rules::kApplicationTitle);
        const ModalScope scope;
        const BoxCopyKeys copying(BoxCopyKeys::kMessageBoxText, text);
        MessageBoxW(boxOwner, drawn.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    } catch (...) {
        // There is nothing left to show a failure of the display itself with.
        // The scope has ended, so the windows are usable again.
    }
}

} // namespace win32
