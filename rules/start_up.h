#pragma once
// The program from start to exit code, in the same order on every front end;
// the front end gives each step its toolkit's work (StartUp).
//   1. the arithmetic mode set (calc::SetArithmeticMode)
//   2. the toolkit started (StartToolkit): what the window needs to exist
//   3. DecimalMark read from the user's regional settings (ReadDecimalMark;
//      by default calc::ReadDecimalMark, the process's settings)
//   4. the window Form1 built (BuildForm1), FormCreate its last step
//      a failure -> ShowStartUpFailure ("Application Error"), exit code 1,
//                   nothing of the window shown
//   5. the window shown (ShowForm1)
//   6. the arithmetic mode set again: the toolkit and the window may have
//      changed it
//   7. the event loop (RunEventLoop) until the window is closed -> its exit
//      code, 0

#include <exception>

namespace rules {

class StartUp {
public:
    virtual void StartToolkit() = 0;
    // A front end whose platform gives the mark its own way takes it there.
    virtual void ReadDecimalMark();
    // Throws when the window cannot be built.
    virtual void BuildForm1() = 0;
    virtual void ShowStartUpFailure(const std::exception_ptr& failure) noexcept = 0;
    virtual void ShowForm1() = 0;
    virtual int RunEventLoop() = 0;

protected:
    ~StartUp() = default;
};

int RunStartUp(StartUp& program);

} // namespace rules
