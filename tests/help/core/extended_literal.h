#pragma once
// Test help: the value of a C++ floating literal, read from its text and
// rounded once to the extended format (a 64-bit significand, exponents down
// to the subnormals at 2^-16445; nearest, ties to even), with big integers of
// its own and no floating-point arithmetic: so that the rows of the
// calculation suites hold the same extended numbers where long double is the
// x87 format, a double (MSVC, build-windows-soft/) or wider (arm64).
//
//   "1.1L"                      -> +, 0x8ccccccccccccccd, -63
//   "-0x8.ccccccccccccccdp-3L"  -> -, 0x8ccccccccccccccd, -63
//   "1e-4940L"                  -> +, a subnormal's significand, -16445
//   "0.0L", "-0.0L"             -> ±, 0, 0
// A text that is no decimal or hexadecimal literal, or a value beyond the
// largest extended number, throws std::invalid_argument.

#include <cstdint>

namespace test {

struct LiteralParts {
    bool negative = false;
    std::uint64_t significand = 0; // the value is significand · 2^exponent
    long exponent = 0;
};

LiteralParts ReadFloatingLiteral(const char* text);

} // namespace test
