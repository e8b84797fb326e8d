#include "rules/failure_text.h"

#include "calc/failures.h"

#include <algorithm>
#include <iterator>

namespace rules {

namespace {

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsLeadByte(unsigned char byte) { return byte >= 0xC0; }

} // namespace

bool TakesPeriod(std::string_view utf8) {
    if (utf8.empty())
        return false;
    // The last character starts at its lead byte, at most three continuation
    // bytes before the end; a stray byte that belongs to no character counts
    // alone.
    const std::size_t end = utf8.size();
    std::size_t start = end - 1;
    const std::size_t earliest = end >= 4 ? end - 4 : 0;
    while (start > earliest && IsContinuationByte(static_cast<unsigned char>(utf8[start])))
        --start;
    if (start != end - 1 && !IsLeadByte(static_cast<unsigned char>(utf8[start])))
        start = end - 1;

    static constexpr unsigned char period[] = {'.'};
    const auto* last = reinterpret_cast<const unsigned char*>(utf8.data());
    return std::lexicographical_compare(std::begin(period), std::end(period), last + start, last + end);
}

std::string FailureText(std::string message) {
    if (TakesPeriod(message))
        message += '.';
    return message;
}

std::string FailureMessage(const std::exception& failure) {
    if (const auto* known = dynamic_cast<const calc::Exception*>(&failure))
        return known->Message();
    return failure.what();
}

} // namespace rules
