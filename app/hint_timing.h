#pragma once
// The hints' timing of rules/hint_timing.h on Qt, for every control with a
// non-empty hint:
//   pointer at rest on the control for rules::kHintPauseMs -> its hint shows
//   hint shown for rules::kHintHidePauseMs                 -> it goes away
//   pointer on to another control with a hint while one
//   is shown                                               -> the next shows at
//                                                             once (Qt's 20 ms)
// Controls without a hint show nothing.

#include <QProxyStyle>

namespace app {

class HintTiming : public QProxyStyle {
    Q_OBJECT

public:
    HintTiming();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Makes the application's style a HintTiming over the current one.
void InstallHintTiming();

} // namespace app
