// Builds and links the calculation core with no Qt at all (no Qt include
// path, no Qt library), and runs the worked example once, in the arithmetic
// mode that the C runtime of the target must let SetArithmeticMode set.
//
//   calc_without_qt       -> with DecimalMark '.': "5.0", "5.8"
//   calc_without_qt MARK  -> DecimalMark read from the user's settings must be
//                            MARK; the example typed and shown with it
//                            (',': load factor "1,1" -> "5,0", "5,8")
#include "calc/arithmetic_mode.h"
#include "calc/batten_weight.h"
#include "calc/number_text.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    calc::SetArithmeticMode();
    if (!calc::ArithmeticModeIsSet()) {
        std::printf("the arithmetic mode could not be set\n");
        return 1;
    }
    if (argc > 1) {
        calc::ReadDecimalMark();
        if (calc::DecimalMark != argv[1][0] || argv[1][1] != '\0') {
            std::printf("decimal mark '%c' read from the settings, '%s' expected\n", calc::DecimalMark, argv[1]);
            return 1;
        }
    }
    const char mark = calc::DecimalMark;
    const std::string factor{'1', mark, '1'};
    const calc::BattenInputs in = calc::ReadBattenInputs("32", "100", "500", factor, "350");
    const std::string g1 = calc::FormatResult(calc::CalcG1(in));
    const std::string g = calc::FormatResult(calc::CalcG(calc::ParseEntry(g1), calc::CosAlpha));
    std::printf("g1 %s, g %s\n", g1.c_str(), g.c_str());
    return g1 == std::string{'5', mark, '0'} && g == std::string{'5', mark, '8'} ? 0 : 1;
}
