#include "win32_window_fixture.h"

#include "calc/batten_weight.h"
#include "rules/utf16.h"
#include "win32/boxes/failure_display.h"
#include "win32/program.h"
#include "win32_input.h"

namespace test {

Win32WindowFixture::Win32WindowFixture(char mark)
    : mark_(mark), cosAlpha_(calc::CosAlpha), form_(win32::MakeForm1(GetModuleHandleW(nullptr))) {
    win32::SetFailureBoxOwner(form_->Handle());
    ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    UpdateWindow(form_->Handle());
    SetForegroundWindow(form_->Handle());
    PumpUntil([this] { return Active(); });
}

Win32WindowFixture::~Win32WindowFixture() {
    win32::SetFailureBoxOwner(nullptr);
    form_.reset();
    Pump();
    calc::CosAlpha = cosAlpha_;
}

bool Win32WindowFixture::Active() const {
    HWND focus = GetFocus();
    return GetForegroundWindow() == form_->Handle() && focus && IsChild(form_->Handle(), focus);
}

std::string Win32WindowFixture::Text(const char* name) const {
    HWND control = Control(name);
    const int length = int(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(SendMessageW(control, WM_GETTEXT, WPARAM(length + 1), reinterpret_cast<LPARAM>(text.data()))));
    return rules::Utf8(std::u16string(text.begin(), text.end()));
}

} // namespace test
