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

namespace {

// The symbol stands only as one ASCII character. Number texts are UTF-8 and
// the mark is read and written as one byte, so a byte from 0x80 up would be a
// piece of a character there: texts holding half a character would parse and
// the formatters would write broken UTF-8. On Windows the byte is also of the
// ANSI code page, not of UTF-8, so it would not even be the character the
// user set.
std::optional<char> SingleAsciiCharacter(const char* symbol) {
    if (symbol == nullptr || symbol[0] == '\0' || symbol[1] != '\0' ||
        static_cast<unsigned char>(symbol[0]) >= 0x80)
        return std::nullopt;
    return symbol[0];
}

} // namespace

std::optional<char> DecimalSymbolOf(const char* symbol) { return SingleAsciiCharacter(symbol); }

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
    return SingleAsciiCharacter(symbol);
}

#else

std::optional<char> UserDecimalSymbol() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = current ? current : "C";

    std::optional<char> symbol;
    if (std::setlocale(LC_NUMERIC, "") != nullptr)
        symbol = SingleAsciiCharacter(nl_langinfo(RADIXCHAR));
    std::setlocale(LC_NUMERIC, saved.c_str());
    return symbol;
}

#endif

} // namespace calc
