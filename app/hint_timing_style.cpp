#include "app/hint_timing_style.h"

#include "rules/hint_timing.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace app {

HintTimingStyle::HintTimingStyle() = default;

int HintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return rules::kHintPauseMs;
    case SH_ToolTip_FallAsleepDelay:
        // While a hint may still be up, the next one follows without the pause.
        return rules::kHintHidePauseMs;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

bool HintTimingStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty())
        return false; // the event goes on to the parent, which may have a hint
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), rules::kHintHidePauseMs);
    return true;
}

void InstallHintTimingStyle() {
    auto* style = new HintTimingStyle;
    QApplication::setStyle(style); // the application owns it from here
    qApp->installEventFilter(style);
}

} // namespace app
