// Answers questions about the calculation core, one per input line, for the
// exact reference check. Numbers travel as "sign significand exponent"
// (value = ±significand · 2^exponent, significand a 64-bit integer) so that
// no decimal conversion stands between the two sides; texts travel as hex.
//
//   P <mark> <text>                   -> V <number> | E <class> <message>
//   R <mark> <number>                 -> T <FormatResult text>
//   F <mark> <number>                 -> T <FormatFactor text>
//   G1 <mark> <h> <b> <p> <Yf> <S>    -> V <number of the double g1> | E <class> <message>
//   G <number v> <number cos>         -> V <number g> | E <class> <message>
#include "calc/batten_weight.h"
#include "calc/failures.h"
#include "calc/number_text.h"

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string FromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string ToHex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

std::string WriteNumber(calc::Extended x) {
    std::ostringstream out;
    if (x == calc::Extended(0.0)) {
        out << (calc::SignBit(x) ? "- 0 0" : "+ 0 0");
        return out.str();
    }
    const calc::ExtendedParts parts = calc::Decompose(calc::Abs(x));
    out << (calc::SignBit(x) ? "-" : "+") << ' ' << parts.significand << ' ' << parts.exponent;
    return out.str();
}

calc::Extended ReadNumber(std::istream& in) {
    std::string sign;
    std::uint64_t significand = 0;
    long exponent = 0;
    in >> sign >> significand >> exponent;
    return calc::ExtendedFromParts<calc::Extended>(sign == "-", significand, exponent);
}

std::string Failure(const calc::Exception& e) {
    return std::string("E ") + e.ClassName() + ' ' + ToHex(e.what());
}

std::string Answer(const std::string& line) {
    std::istringstream in(line);
    std::string op, mark;
    in >> op;
    if (op != "G") {
        in >> mark;
        calc::DecimalMark = mark[0];
    }
    try {
        if (op == "P") {
            std::string text;
            in >> text;
            return "V " + WriteNumber(calc::ParseEntry(text == "-" ? "" : FromHex(text)));
        }
        if (op == "R")
            return "T " + calc::FormatResult(ReadNumber(in));
        if (op == "F")
            return "T " + calc::FormatFactor(ReadNumber(in));
        if (op == "G1") {
            std::string t[5];
            for (auto& s : t) {
                in >> s;
                s = s == "-" ? "" : FromHex(s);
            }
            const calc::BattenInputs inputs = calc::ReadBattenInputs(t[0], t[1], t[2], t[3], t[4]);
            return "V " + WriteNumber(calc::CalcG1(inputs));
        }
        if (op == "G") {
            const calc::Extended v = ReadNumber(in);
            const calc::Extended cosine = ReadNumber(in);
            return "V " + WriteNumber(calc::CalcG(v, static_cast<double>(cosine)));
        }
    } catch (const calc::Exception& e) {
        return Failure(e);
    }
    return "?";
}

} // namespace

int main() {
    calc::SetArithmeticMode();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << Answer(line) << '\n';
    return 0;
}
