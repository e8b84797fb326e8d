#pragma once
// The dead load of roof battens.
//
//   g1 = hб · bб · p · Yf / Sб    kg/m² of slope  (m · m · kg/m³ / m)
//   g  = g1 / cos α               kg/m² of plan
//
// Every step rounds exactly once: the millimetre entries are divided by 1000
// in extended precision and stored as doubles; the three multiplications run
// in order in extended precision, then the division by Sб, then the rounding
// of g1 to double. g stays extended until it is written.
//
//   start values "32", "100", "500", "1.1", "350" -> g1 5.028571428571429 ("5.0")
//   Sб zero, product not zero                     -> EZeroDivide
//   Sб zero, product zero                         -> EInvalidOp
//   an entry or g1 beyond the double range        -> EOverflow at that step
//   g beyond the extended range                   -> EOverflow
//   results too small for their format            -> zero or subnormal, silently

#include "calc/arithmetic_mode.h"
#include "calc/extended.h"

#include <optional>
#include <string>

namespace calc {

struct BattenInputs {
    double Height;     // m
    double Width;      // m
    double Density;    // kg/m³
    double LoadFactor; // a pure number
    double Spacing;    // m
};

// The cosine g is divided by: the value of RoofAngleTable for the selected
// roof angle, 0.866 (30°) from the start. Never zero.
extern double CosAlpha;

// Roof-angle list position 0…8 ("15" … "55") -> the cosine rounded to three
// decimals (0.966 … 0.574); any other position -> no value.
std::optional<double> RoofAngleTable(int position);

// The calculation on the path of the number type X (long double on the
// hardware path, SoftExtended on the software path); both give the same bits
// and the same failures.
template <class X>
struct BattenWeight {
    static BattenInputs ReadBattenInputs(const std::string& height, const std::string& width,
                                         const std::string& density, const std::string& loadFactor,
                                         const std::string& spacing);
    static double CalcG1(const BattenInputs& inputs);
    static X CalcG(X v, double cosAlpha);
    static std::optional<X> LoadFactorTable(int position);
};

inline namespace BW_EXTENDED_PATH {

// Converts the five entry texts in the order hб, bб, p, Yf, Sб, each entry
// completely before the next text is looked at; the first failing entry ends
// the conversion (EConvertError for its text, EOverflow beyond the double range).
inline BattenInputs ReadBattenInputs(const std::string& height, const std::string& width,
                                     const std::string& density, const std::string& loadFactor,
                                     const std::string& spacing) {
    return BattenWeight<Extended>::ReadBattenInputs(height, width, density, loadFactor, spacing);
}

inline double CalcG1(const BattenInputs& inputs) { return BattenWeight<Extended>::CalcG1(inputs); }

// v is the parsed text of the g1 box.
inline Extended CalcG(Extended v, double cosAlpha) {
    return BattenWeight<Extended>::CalcG(v, cosAlpha);
}

// Load-factor list position 0…3 ("1.1", "1.2", "1.3", "1") -> that factor as
// the nearest extended number; any other position -> no value.
inline std::optional<Extended> LoadFactorTable(int position) {
    return BattenWeight<Extended>::LoadFactorTable(position);
}

} // namespace BW_EXTENDED_PATH

} // namespace calc
