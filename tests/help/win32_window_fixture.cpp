#include "win32_window_fixture.h"

#include "calc/batten_weight.h"
#include "win32/boxes/failure_display.h"
#include "win32/program.h"
#include "win32_input.h"
#include "win32_reading.h"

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

std::string Win32WindowFixture::Text(const char* name) const { return TextOf(Control(name)); }

} // namespace test
