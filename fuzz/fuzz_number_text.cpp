// Fuzzes the number texts under both decimal marks. The first byte picks the
// mark; the rest is an entry text, and, when there are at least ten bytes of
// it, also the bits of an extended number to be written.
//
// Properties:
//   an accepted text gives a finite value;
//   a rejected text raises EConvertError whose message holds exactly that text;
//   every FormatResult text parses back and formats to itself (for values whose
//   text lies within the extended range);
//   every FormatFactor text parses back.
// Any other failure, or any sanitizer report, is a finding.
#include "calc/failures.h"
#include "calc/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// From here up, the eight significant digits of a result name a number beyond
// the extended range (1.1897315E4932), so no text could read back; results of
// the calculator (g1 a double, g from a parsed text) never come near it.
constexpr long double kNoRoundTripFrom = 1.18973145e4932L;

void CheckResultRoundTrip(long double value) {
    if (std::fabs(value) >= kNoRoundTripFrom)
        return;
    const std::string text = calc::FormatResult(value);
    const long double back = calc::ParseEntry(text); // must not throw
    Check(calc::FormatResult(back) == text);
    const long double factor = calc::ParseEntry(calc::FormatFactor(value));
    Check(std::isfinite(factor));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    calc::DecimalMark = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    try {
        const long double value = calc::ParseEntry(text);
        Check(std::isfinite(value));
        CheckResultRoundTrip(value);
    } catch (const calc::EConvertError& failure) {
        Check(failure.Message() == "'" + text + "' is not a valid floating point value");
    }

    if (text.size() >= 10) {
        long double value = 0;
        std::memcpy(&value, text.data(), 10);
        if (std::isfinite(value))
            CheckResultRoundTrip(value);
    }
    return 0;
}
