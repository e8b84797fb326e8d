#include "calc/arithmetic_mode.h"

#if BW_HAS_X87_EXTENDED

#include <cfenv>
#include <cstdint>

namespace calc {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// x87 control word: all six exceptions masked (bits 0-5), precision control
// 64-bit significand (bits 8-9 = 11), rounding to nearest (bits 10-11 = 00).
constexpr std::uint16_t kX87ControlWord = 0x037F;
constexpr std::uint16_t kX87ControlMask = 0x0F3F;
// SSE control: all exceptions masked, rounding to nearest, and neither
// flush-to-zero nor denormals-are-zero, so subnormal doubles stay exact.
constexpr std::uint32_t kMxcsrControl = 0x1F80;
constexpr std::uint32_t kMxcsrControlMask = 0xFFC0;

std::uint16_t ReadX87ControlWord() {
    std::uint16_t cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

std::uint32_t ReadMxcsr() {
    std::uint32_t csr;
    __asm__ volatile("stmxcsr %0" : "=m"(csr));
    return csr;
}
#endif

} // namespace

void SetArithmeticMode() {
    // The C library's default environment is exactly the mode wanted here on
    // x86: extended precision, round to nearest, everything masked, no flags.
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool ArithmeticModeIsSet() {
#if defined(__x86_64__) || defined(__i386__)
    if ((ReadX87ControlWord() & kX87ControlMask) != (kX87ControlWord & kX87ControlMask))
        return false;
    if ((ReadMxcsr() & kMxcsrControlMask) != kMxcsrControl)
        return false;
#endif
    return std::fegetround() == FE_TONEAREST;
}

} // namespace calc

#endif
