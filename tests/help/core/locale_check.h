#pragma once
// Test help for the checks that need a locale of the C library: whether the
// machine has it, and what to do when it does not. A missing locale fails
// the check that needs it; a skip would count as a pass. No toolkit.
//
//   "ru_RU.UTF-8" installed      -> LocaleInstalled true
//   "xx_NOWHERE.UTF-8"           -> LocaleInstalled false
//   MissingLocale("ru_RU.UTF-8") -> "locale ru_RU.UTF-8 is not installed: install/generate
//                                    locale ru_RU.UTF-8 (localedef -i ru_RU -f UTF-8
//                                    ru_RU.UTF-8; scripts/test.sh does this)"

#include <clocale>
#include <string>

namespace test {

// Tries the locale for the numeric category and puts the previous one back.
inline bool LocaleInstalled(const char* name) {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string previous = current ? current : "C";
    const bool installed = std::setlocale(LC_NUMERIC, name) != nullptr;
    std::setlocale(LC_NUMERIC, previous.c_str());
    return installed;
}

inline std::string MissingLocale(const char* name) {
    const std::string locale = name;
    const std::string language = locale.substr(0, locale.find('.'));
    return "locale " + locale + " is not installed: install/generate locale " + locale + " (localedef -i " +
           language + " -f UTF-8 " + locale + "; scripts/test.sh does this)";
}

} // namespace test
