#pragma once
// The program on Win32, from start to exit code, in the order of
// rules::RunStartUp: the window Form1 shown as the launcher asks (normal,
// maximised or minimised), and the message loop until the window is closed.
//   the window closed (close box, Alt+F4, the system menu, the taskbar)
//                                  -> 0
//   the window could not be built  -> the "Application Error" box, then 1
// The window is built by `makeWindow`, so that a test can build it its own way.

#include "win32/window/Unit1.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace win32 {

using WindowMaker = std::function<std::unique_ptr<TForm1>(HINSTANCE)>;

int RunProgram(HINSTANCE instance, int show, const WindowMaker& makeWindow);

// The real window.
std::unique_ptr<TForm1> MakeForm1(HINSTANCE instance);

} // namespace win32
