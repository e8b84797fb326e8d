#include "calc/decimal_symbol.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <clocale>
#include <langinfo.h>
#include <string>
#endif

namespace calc {

// The mark stands only as one visible ASCII character. Number texts are UTF-8
// and the mark is read and written as one byte, so a byte from 0x80 up would
// be a piece of a character there: texts holding half a character would
// parse and the formatters would write broken UTF-8. On Windows the byte is
// also of the ANSI code page, not of UTF-8, so it would not even be the
// character the user set. A digit, a sign or an exponent letter as the mark
// would make "1" + mark + "5" another number or none, and a blank or control
// character one that cannot be told from the space the reading skips or seen
// at all.
std::optional<char> DecimalMarkOf(std::string_view symbol) {
    if (symbol.size() != 1)
        return std::nullopt;
    const char c = symbol.front();
    const bool visible = c > ' ' && c < 0x7F; // ASCII, not blank, not control
    const bool ofNumbers = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E';
    if (!visible || ofNumbers)
        return std::nullopt;
    return c;
}

#ifdef _WIN32

std::optional<char> UserDecimalSymbol() {
    // Something may have changed the thread's locale since start; the user's
    // settings are those of the user's default locale.
    SetThreadLocale(LOCALE_USER_DEFAULT);
    // Room for one character and its terminator: the call fails for a longer
    // symbol, and it counts the terminator in what it gives back.
    char symbol[2] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, symbol, sizeof symbol) == 0)
        return std::nullopt;
    return DecimalMarkOf(symbol);
}

#else

std::optional<char> UserDecimalSymbol() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = current ? current : "C";

    std::optional<char> symbol;
    if (std::setlocale(LC_NUMERIC, "") != nullptr)
        if (const char* radix = nl_langinfo(RADIXCHAR))
            symbol = DecimalMarkOf(radix);
    std::setlocale(LC_NUMERIC, saved.c_str());
    return symbol;
}

#endif

} // namespace calc
