#pragma once
// Test help for the checks that need a locale of the C library: whether the
// machine has it, and what to do when it does not. A missing locale fails
// the check that needs it; a skip would count as a pass.
//
//   "ru_RU.UTF-8" installed      -> LocaleInstalled true
//   "xx_NOWHERE.UTF-8"           -> LocaleInstalled false
//   MissingLocale("ru_RU.UTF-8") -> "locale ru_RU.UTF-8 is not installed: install/generate
//                                    locale ru_RU.UTF-8 (localedef -i ru_RU -f UTF-8
//                                    ru_RU.UTF-8; scripts/test.sh does this)"

#include <QByteArray>
#include <QString>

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

inline QByteArray MissingLocale(const char* name) {
    const QString locale = QString::fromLatin1(name);
    return QStringLiteral("locale %1 is not installed: install/generate locale %1 "
                          "(localedef -i %2 -f UTF-8 %1; scripts/test.sh does this)")
        .arg(locale, locale.section(QLatin1Char('.'), 0, 0))
        .toLocal8Bit();
}

} // namespace test
