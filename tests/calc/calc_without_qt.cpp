// Builds and links the calculation core with no Qt at all (no Qt include
// path, no Qt library), and runs the worked example once.
#include "calc/batten_weight.h"
#include "calc/number_text.h"

#include <cstdio>

int main() {
    calc::SetArithmeticMode();
    const calc::BattenInputs in = calc::ReadBattenInputs("32", "100", "500", "1.1", "350");
    const std::string g1 = calc::FormatResult(calc::CalcG1(in));
    const std::string g = calc::FormatResult(calc::CalcG(calc::ParseEntry(g1), calc::CosAlpha));
    std::printf("g1 %s, g %s\n", g1.c_str(), g.c_str());
    return g1 == "5.0" && g == "5.8" ? 0 : 1;
}
