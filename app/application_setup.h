#pragma once
// What the application carries for the whole run, set once at start before
// any window exists:
//   display name "Вес обрешетки"  -> the taskbar entry, and the caption of every box
//   desktop file name             -> AppId ("org.example.batten_weight" for the
//                                    default site), the name of the installed
//                                    desktop entry, which groups the windows as
//                                    one taskbar entry with its icon and name
//   icon                          -> MAINICON
//   hints                         -> the timing of HintTimingStyle
//   locale changes                -> DecimalMark read again

class QString;

namespace app {

QString ApplicationTitle();

void SetUpApplication();

} // namespace app
