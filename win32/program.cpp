#include "win32/program.h"

#include "calc/arithmetic_mode.h"
#include "calc/number_text.h"
#include "win32/boxes/failure_display.h"
#include "win32/start_up_failure.h"

#include <commctrl.h>

namespace win32 {

std::unique_ptr<TForm1> MakeForm1(HINSTANCE instance) { return std::make_unique<TForm1>(instance); }

int RunProgram(HINSTANCE instance, int show, const WindowMaker& makeWindow) {
    calc::SetArithmeticMode();
    calc::ReadDecimalMark();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = makeWindow(instance);
    } catch (...) {
        ShowStartUpFailure(std::current_exception(), ImageOffset(__builtin_return_address(0)));
        return 1;
    }
    SetFailureBoxOwner(Form1->Handle());
    ShowWindow(Form1->Handle(), show);
    UpdateWindow(Form1->Handle());
    // Making the window and its controls may have changed the mode.
    calc::SetArithmeticMode();

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Form1->TakeDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    SetFailureBoxOwner(nullptr);
    return int(message.wParam);
}

} // namespace win32
