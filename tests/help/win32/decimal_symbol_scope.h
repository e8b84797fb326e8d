#pragma once
// Test help: the user's decimal symbol (LOCALE_SDECIMAL) for one test, the
// one found put back at its end. Set from inside the process: wine keeps each
// process's regional settings as first read, and only the process's own
// change reaches them.

#include <windows.h>

namespace test {

class DecimalSymbolScope {
public:
    DecimalSymbolScope() { GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, sizeof saved_); }
    ~DecimalSymbolScope() { SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_); }
    DecimalSymbolScope(const DecimalSymbolScope&) = delete;
    DecimalSymbolScope& operator=(const DecimalSymbolScope&) = delete;
    const char* Saved() const { return saved_; }

private:
    char saved_[8] = {};
};

} // namespace test
