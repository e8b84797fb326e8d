#pragma once
// The floating-point mode every calculation runs in, fixed for the whole run:
// extended operations round to a 64-bit significand and double roundings go
// to nearest, ties to even; every hardware exception is masked, so division
// by zero, invalid operations and overflow are detected by explicit tests at
// the step where they arise, and underflow is silent.

#include <cfloat>

namespace calc {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double must be the 80-bit extended format");
static_assert(DBL_MANT_DIG == 53, "double must be IEEE 754 binary64");

// Sets the mode up afresh: round to nearest, extended precision on the x87
// unit, all exceptions masked, all exception flags cleared. Called at start,
// after the window toolkit has been set up, and after every arithmetic failure.
void SetArithmeticMode();

// True when the mode is the one SetArithmeticMode sets (flags aside).
bool ArithmeticModeIsSet();

} // namespace calc
