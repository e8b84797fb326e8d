#include "calc/batten_weight.h"

#include "calc/failures.h"
#include "calc/number_text.h"

#include <array>
#include <cmath>

namespace calc {

double CosAlpha = 0.866;

namespace {

// A division by a zero of either sign: zero by zero is an invalid operation,
// anything else by zero a division by zero.
[[noreturn]] void FailDivisionByZero(long double dividend) {
    SetArithmeticMode();
    if (dividend == 0.0L)
        throw EInvalidOp();
    throw EZeroDivide();
}

// Rounds an extended value to double; a magnitude beyond the double range is
// an overflow. The mode is set up afresh before any failure leaves here.
double ToDouble(long double x) {
    const double d = static_cast<double>(x);
    if (std::isinf(d)) {
        SetArithmeticMode();
        throw EOverflow();
    }
    return d;
}

double ReadField(const std::string& text, bool millimetres) {
    long double x = ParseEntry(text);
    if (millimetres)
        x /= 1000.0L;
    return ToDouble(x);
}

} // namespace

BattenInputs ReadBattenInputs(const std::string& height, const std::string& width,
                              const std::string& density, const std::string& loadFactor,
                              const std::string& spacing) {
    BattenInputs inputs{};
    inputs.Height = ReadField(height, true);
    inputs.Width = ReadField(width, true);
    inputs.Density = ReadField(density, false);
    inputs.LoadFactor = ReadField(loadFactor, false);
    inputs.Spacing = ReadField(spacing, true);
    return inputs;
}

double CalcG1(const BattenInputs& inputs) {
    // With doubles as operands none of these products can leave the extended
    // range, so only the division and the final rounding can fail.
    long double t = static_cast<long double>(inputs.Height) * inputs.Width;
    t = t * inputs.Density;
    t = t * inputs.LoadFactor;
    if (inputs.Spacing == 0.0)
        FailDivisionByZero(t);
    t = t / inputs.Spacing;
    return ToDouble(t);
}

long double CalcG(long double v, double cosAlpha) {
    if (cosAlpha == 0.0)
        FailDivisionByZero(v);
    const long double g = v / cosAlpha;
    if (std::isinf(g)) {
        SetArithmeticMode();
        throw EOverflow();
    }
    return g;
}

std::optional<double> RoofAngleTable(int position) {
    // cos 15° … cos 55° in steps of 5°, rounded to three decimals.
    static constexpr std::array<double, 9> kCosines{0.966, 0.94,  0.906, 0.866, 0.819,
                                                   0.766, 0.707, 0.643, 0.574};
    if (position < 0 || position >= static_cast<int>(kCosines.size()))
        return std::nullopt;
    return kCosines[position];
}

std::optional<long double> LoadFactorTable(int position) {
    static constexpr std::array<long double, 4> kFactors{1.1L, 1.2L, 1.3L, 1.0L};
    if (position < 0 || position >= static_cast<int>(kFactors.size()))
        return std::nullopt;
    return kFactors[position];
}

} // namespace calc
