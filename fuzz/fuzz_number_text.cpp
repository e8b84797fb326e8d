// Fuzzes the number texts under both decimal marks, and the two paths of the
// extended arithmetic against each other. The first byte picks the mark and
// a roof angle; the rest is an entry text, and, when there are at least ten
// bytes of it, also the bits of an extended number to be written.
//
// Properties:
//   an accepted text gives a finite value;
//   a rejected text raises EConvertError whose message holds exactly that text;
//   every FormatResult text parses back and formats to itself (for values whose
//   text lies within the extended range);
//   every FormatFactor text parses back;
//   the hardware path (the x87 unit's long double) and the software path
//   (SoftExtended) give the same bits, the same texts and the same failures,
//   class and message, for ParseEntry, FormatResult, FormatFactor, CalcG of
//   the value at the chosen angle, and g1 of the text split at '|' into the
//   five entries (the start values where fewer are given).
// Any other failure, or any sanitizer report, is a finding.
#include "calc/arithmetic_mode.h"
#include "calc/batten_weight.h"
#include "calc/failures.h"
#include "calc/number_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

static_assert(BW_HAS_X87_EXTENDED, "the fuzz target compares the x87 unit with the software path");

namespace {

using Hardware = long double;
using Software = calc::SoftExtended;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// What one path made of one step: a value's bits, a text, or a failure.
template <class X>
std::string Bits(X x) {
    if (calc::IsInfinite(x))
        return calc::SignBit(x) ? "-inf" : "+inf";
    if (x == X(0.0))
        return calc::SignBit(x) ? "-0" : "+0";
    const calc::ExtendedParts parts = calc::Decompose(calc::Abs(x));
    return (calc::SignBit(x) ? "-" : "+") + std::to_string(parts.significand) + "p" +
           std::to_string(parts.exponent);
}

std::string Bits(double d) { return "d" + std::to_string(std::bit_cast<std::uint64_t>(d)); }

template <class Step>
std::string Outcome(Step step) {
    try {
        return step();
    } catch (const calc::Exception& failure) {
        return std::string(failure.ClassName()) + ": " + failure.Message();
    }
}

void Same(const std::string& hardware, const std::string& software, const char* what) {
    if (hardware != software) {
        std::fprintf(stderr, "%s differs: x87 \"%s\", software \"%s\"\n", what, hardware.c_str(),
                     software.c_str());
        std::abort();
    }
}

// A text read once on one path: the outcome to compare, and the value where
// the text is a number.
template <class X>
struct Parsed {
    std::string outcome;
    std::optional<X> value;
};

template <class X>
Parsed<X> Parse(const std::string& text) {
    Parsed<X> parsed;
    parsed.outcome = Outcome([&] {
        parsed.value = calc::NumberText<X>::ParseEntry(text);
        return Bits(*parsed.value);
    });
    return parsed;
}

template <class X>
std::string TextsOf(X value, double cosine) {
    return calc::NumberText<X>::FormatResult(value) + " | " + calc::NumberText<X>::FormatFactor(value) +
           " | " + Outcome([&] { return Bits(calc::BattenWeight<X>::CalcG(value, cosine)); });
}

template <class X>
std::string G1Outcome(const std::array<std::string, 5>& e) {
    return Outcome([&] {
        const calc::BattenInputs in = calc::BattenWeight<X>::ReadBattenInputs(e[0], e[1], e[2], e[3], e[4]);
        return Bits(in.Height) + Bits(in.Width) + Bits(in.Density) + Bits(in.LoadFactor) +
               Bits(in.Spacing) + " " + Bits(calc::BattenWeight<X>::CalcG1(in));
    });
}

// From here up, the eight significant digits of a result name a number beyond
// the extended range (1.1897315E4932), so no text could read back; results of
// the calculator (g1 a double, g from a parsed text) never come near it.
constexpr long double kNoRoundTripFrom = 1.18973145e4932L;

void CheckResultRoundTrip(long double value) {
    if (std::fabs(value) >= kNoRoundTripFrom)
        return;
    const std::string text = calc::NumberText<Hardware>::FormatResult(value);
    const long double back = calc::NumberText<Hardware>::ParseEntry(text); // must not throw
    Check(calc::NumberText<Hardware>::FormatResult(back) == text);
    const long double factor =
        calc::NumberText<Hardware>::ParseEntry(calc::NumberText<Hardware>::FormatFactor(value));
    Check(std::isfinite(factor));
}

// A value on both paths, compared step by step.
void CompareValue(long double hardware, Software software, double cosine) {
    Same(Bits(hardware), Bits(software), "value");
    Same(TextsOf(hardware, cosine), TextsOf(software, cosine), "texts and g");
}

std::array<std::string, 5> Entries(const std::string& text) {
    std::array<std::string, 5> e{"32", "100", "500", "1.1", "350"};
    std::size_t from = 0;
    for (auto& entry : e) {
        const std::size_t bar = text.find('|', from);
        entry = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    return e;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    calc::SetArithmeticMode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    calc::DecimalMark = (data[0] & 1) ? ',' : '.';
    const double cosine = calc::RoofAngleTable((data[0] >> 1) % 9).value();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const Parsed<Hardware> hardware = Parse<Hardware>(text);
    const Parsed<Software> software = Parse<Software>(text);
    Same(hardware.outcome, software.outcome, "ParseEntry");
    if (hardware.value) {
        Check(std::isfinite(*hardware.value));
        CheckResultRoundTrip(*hardware.value);
        CompareValue(*hardware.value, *software.value, cosine);
    } else {
        Check(hardware.outcome == "EConvertError: '" + text + "' is not a valid floating point value");
    }
    if (text.find('|') != std::string::npos)
        Same(G1Outcome<Hardware>(Entries(text)), G1Outcome<Software>(Entries(text)), "g1");

    if (text.size() >= 10) {
        // The x87 layout: the significand, then the sign and the exponent.
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, text.data(), 8);
        std::memcpy(&signAndExponent, text.data() + 8, 2);
        const bool integerBit = (significand >> 63) != 0;
        const bool canonical = ((signAndExponent & 0x7FFF) != 0) == integerBit;
        long double value = 0;
        std::memcpy(&value, text.data(), 10);
        if (std::isfinite(value)) {
            CheckResultRoundTrip(value);
            if (canonical)
                CompareValue(value, Software::FromBits(signAndExponent, significand), cosine);
        }
    }
    return 0;
}
