#include "calc/x87_extended.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace calc {

template <>
long double NearestToDecimal<long double>(std::string_view digits, long long power) {
    std::string text(digits);
    text += 'e';
    text += std::to_string(power);
    return std::strtold(text.c_str(), nullptr);
}

Digits EighteenDigitsOf(long double magnitude) {
    Digits result;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    // The C library writes its locale's radix character between the first
    // two digits; only the digits and the exponent are taken.
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && result.count < 18)
            result.digits[result.count++] = *p;
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    return result;
}

} // namespace calc
