// Start-up of the calculator on Win32: the program's one window Form1 and
// its message loop. Exit code 0 once the window is closed; 1 when the window
// could not be built, after the "Application Error" box. The command line is
// not read.

#include "win32/program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    return win32::RunProgram(instance, show, &win32::MakeForm1);
}
