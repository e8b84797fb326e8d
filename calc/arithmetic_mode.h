#pragma once
// The floating-point mode every calculation of the hardware path runs in,
// fixed for the whole run: extended operations round to a 64-bit significand
// and double roundings go to nearest, ties to even; every hardware exception
// is masked, so division by zero, invalid operations and overflow are
// detected by explicit tests at the step where they arise, and underflow is
// silent. The software path computes in integers and needs no mode; where it
// is the only path, setting the mode does nothing and the mode is always set.

#include "calc/extended.h"

namespace calc {

#if BW_HAS_X87_EXTENDED
// Sets the mode up afresh: round to nearest, extended precision on the x87
// unit, all exceptions masked, all exception flags cleared. Called at start,
// after the window toolkit has been set up, and after every arithmetic failure.
void SetArithmeticMode();

// True when the mode is the one SetArithmeticMode sets (flags aside).
bool ArithmeticModeIsSet();
#else
inline void SetArithmeticMode() {}
inline bool ArithmeticModeIsSet() { return true; }
#endif

} // namespace calc
