#pragma once
// The extended number type of the calculation, chosen when the program is
// built:
//
//   long double is the x87 80-bit format (x86, x86-64)
//                              -> calc::Extended is long double: the
//                                 hardware path, the x87 unit in the mode
//                                 SetArithmeticMode sets
//   any other long double (a 128-bit quad, a plain double)
//                              -> calc::Extended is calc::SoftExtended: the
//                                 software path, the same bits in integers
//   BW_SOFT_EXTENDED=1 (the CMake option of that name)
//                              -> the software path on x86-64 as well
//
// Where the hardware path exists, both paths are built, so that the one can
// be checked against the other (calc::NumberText<X>, calc::BattenWeight<X>);
// the public operations use calc::Extended. They live in an inline namespace
// named for the path, so that code built for the one path never mixes its
// operations with the other's.

#include "calc/exact_decimal.h"
#include "calc/extended_parts.h"
#include "calc/soft_extended.h"

#include <cfloat>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define BW_HAS_X87_EXTENDED 1
#include "calc/x87_extended.h"
#else
#define BW_HAS_X87_EXTENDED 0
#endif

#ifndef BW_SOFT_EXTENDED
#define BW_SOFT_EXTENDED (!BW_HAS_X87_EXTENDED)
#endif

#if BW_SOFT_EXTENDED
#define BW_EXTENDED_PATH soft_extended_path
#else
#define BW_EXTENDED_PATH x87_extended_path
#endif

static_assert(DBL_MANT_DIG == 53 && DBL_MAX_EXP == 1024, "double must be IEEE 754 binary64");
#if !BW_SOFT_EXTENDED
static_assert(BW_HAS_X87_EXTENDED,
              "the hardware path needs long double to be the 80-bit extended format");
#endif

namespace calc {

#if BW_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

} // namespace calc
