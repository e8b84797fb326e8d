#include "win32/program.h"

#include "rules/start_up.h"
#include "win32/boxes/failure_display.h"
#include "win32/start_up_failure.h"

#include <commctrl.h>

namespace win32 {

namespace {

// What each step of the start-up is on Win32.
class Win32StartUp final : public rules::StartUp {
public:
    Win32StartUp(HINSTANCE instance, int show, const WindowMaker& makeWindow)
        : instance_(instance), show_(show), makeWindow_(makeWindow) {}

    void StartToolkit() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
    }

    void BuildForm1() override { Form1_ = makeWindow_(instance_); }

    void ShowStartUpFailure(const std::exception_ptr& failure) noexcept override {
        win32::ShowStartUpFailure(failure, ImageOffset(__builtin_return_address(0)));
    }

    void ShowForm1() override {
        SetFailureBoxOwner(Form1_->Handle());
        ShowWindow(Form1_->Handle(), show_);
        UpdateWindow(Form1_->Handle());
    }

    int RunEventLoop() override {
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (Form1_->TakeDialogMessage(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        SetFailureBoxOwner(nullptr);
        return int(message.wParam);
    }

private:
    HINSTANCE instance_;
    int show_;
    const WindowMaker& makeWindow_;
    std::unique_ptr<TForm1> Form1_;
};

} // namespace

std::unique_ptr<TForm1> MakeForm1(HINSTANCE instance) { return std::make_unique<TForm1>(instance); }

int RunProgram(HINSTANCE instance, int show, const WindowMaker& makeWindow) {
    Win32StartUp program(instance, show, makeWindow);
    return rules::RunStartUp(program);
}

} // namespace win32
