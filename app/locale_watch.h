#pragma once
// The decimal mark follows the user's regional settings while the program
// runs: a locale change announced to the application or one of its windows
// reads DecimalMark again. Texts already shown are left as they are; the
// next number read or written uses the new mark.

namespace app {

void WatchLocaleChanges();

} // namespace app
