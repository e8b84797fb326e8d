#pragma once
// The style that gives Qt's hints the timing of rules/hint_timing.h, for
// every control with a non-empty hint:
//   pointer at rest on the control for rules::kHintPauseMs -> its hint shows
//   hint shown for rules::kHintHidePauseMs                 -> it goes away
//   pointer on to another control with a hint while one
//   is shown                                               -> the next shows at
//                                                             once (Qt's 20 ms)
// Controls without a hint show nothing.

#include <QProxyStyle>

namespace app {

class HintTimingStyle : public QProxyStyle {
    Q_OBJECT

public:
    HintTimingStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Makes the application's style a HintTimingStyle over the current one.
void InstallHintTimingStyle();

} // namespace app
