#include "window_fixture.h"

#include "calc/batten_weight.h"
#include "input.h"
#include "reading.h"
#include "rules/form_definition.h"
#include "rules/utf16.h"
#include "win32/boxes/failure_display.h"
#include "win32/program.h"

#include <gtest/gtest.h>

#include <utility>

namespace test {

Win32WindowFixture::Win32WindowFixture(char mark)
    : mark_(mark), cosAlpha_(calc::CosAlpha), form_(win32::MakeForm1(GetModuleHandleW(nullptr))) {
    ShowActive();
}

Win32WindowFixture::Win32WindowFixture(char mark, std::vector<rules::ComponentDefinition> table)
    : mark_(mark), cosAlpha_(calc::CosAlpha),
      form_(std::make_unique<win32::TForm1>(GetModuleHandleW(nullptr), std::move(table))) {
    ShowActive();
}

void Win32WindowFixture::ShowActive() {
    win32::SetFailureBoxOwner(form_->Handle());
    ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    UpdateWindow(form_->Handle());
    SetForegroundWindow(form_->Handle());
    if (!PumpUntil([this] { return Active(); }))
        ADD_FAILURE() << "the window never became active";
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

bool Win32WindowFixture::FocusByTab(const char* name) {
    HWND control = Control(name);
    const std::size_t round = rules::Form1TabOrder().size();
    for (std::size_t i = 0; i < round; ++i) {
        Press(VK_TAB);
        if (Focused(control))
            return true;
    }
    return false;
}

bool Win32WindowFixture::TypeOver(const char* name, const char* text) {
    if (!FocusByTab(name))
        return false;
    if (*text == '\0')
        Press(VK_DELETE);
    else
        Type(rules::Utf16(text));
    return true;
}

bool Win32WindowFixture::ChooseFromList(const char* name, int index) {
    HWND box = Control(name);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (!GetComboBoxInfo(box, &parts))
        return false;
    const RECT& button = parts.rcButton;
    Click(box, {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    if (!PumpUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }))
        return false;
    RECT item{};
    if (SendMessageW(parts.hwndList, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return false;
    Click(parts.hwndList, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    return PumpUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) == 0; });
}

} // namespace test
