#include "rules/start_up.h"

#include "calc/arithmetic_mode.h"
#include "calc/number_text.h"

namespace rules {

void StartUp::ReadDecimalMark() { calc::ReadDecimalMark(); }

int RunStartUp(StartUp& program) {
    calc::SetArithmeticMode();
    program.StartToolkit();
    program.ReadDecimalMark();
    try {
        program.BuildForm1();
    } catch (...) {
        program.ShowStartUpFailure(std::current_exception());
        return 1;
    }
    program.ShowForm1();
    calc::SetArithmeticMode();
    return program.RunEventLoop();
}

} // namespace rules
