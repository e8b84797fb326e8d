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
template <class X>
[[noreturn]] void FailDivisionByZero(X dividend) {
    SetArithmeticMode();
    if (dividend == X(0.0))
        throw EInvalidOp();
    throw EZeroDivide();
}

// Rounds an extended value to double; a magnitude beyond the double range is
// an overflow. The mode is set up afresh before any failure leaves here.
template <class X>
double ToDouble(X x) {
    const double d = static_cast<double>(x);
    if (std::isinf(d)) {
        SetArithmeticMode();
        throw EOverflow();
    }
    return d;
}

template <class X>
double ReadField(const std::string& text, bool millimetres) {
    X x = NumberText<X>::ParseEntry(text);
    if (millimetres)
        x = x / X(1000.0);
    return ToDouble(x);
}

} // namespace

template <class X>
BattenInputs BattenWeight<X>::ReadBattenInputs(const std::string& height, const std::string& width,
                                               const std::string& density,
                                               const std::string& loadFactor,
                                               const std::string& spacing) {
    BattenInputs inputs{};
    inputs.Height = ReadField<X>(height, true);
    inputs.Width = ReadField<X>(width, true);
    inputs.Density = ReadField<X>(density, false);
    inputs.LoadFactor = ReadField<X>(loadFactor, false);
    inputs.Spacing = ReadField<X>(spacing, true);
    return inputs;
}

template <class X>
double BattenWeight<X>::CalcG1(const BattenInputs& inputs) {
    // With doubles as operands none of these products can leave the extended
    // range, so only the division and the final rounding can fail.
    X t = X(inputs.Height) * X(inputs.Width);
    t = t * X(inputs.Density);
    t = t * X(inputs.LoadFactor);
    if (inputs.Spacing == 0.0)
        FailDivisionByZero(t);
    t = t / X(inputs.Spacing);
    return ToDouble(t);
}

template <class X>
X BattenWeight<X>::CalcG(X v, double cosAlpha) {
    if (cosAlpha == 0.0)
        FailDivisionByZero(v);
    const X g = v / X(cosAlpha);
    if (IsInfinite(g)) {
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

template <class X>
std::optional<X> BattenWeight<X>::LoadFactorTable(int position) {
    // 11/10, 12/10 and 13/10 rounded once: the numbers nearest to 1.1, 1.2, 1.3.
    static const std::array<X, 4> kFactors{X(11.0) / X(10.0), X(12.0) / X(10.0),
                                           X(13.0) / X(10.0), X(1.0)};
    if (position < 0 || position >= static_cast<int>(kFactors.size()))
        return std::nullopt;
    return kFactors[position];
}

template struct BattenWeight<SoftExtended>;
#if BW_HAS_X87_EXTENDED
template struct BattenWeight<long double>;
#endif

} // namespace calc
