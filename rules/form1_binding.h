#pragma once
// The handlers' window (Form1Controls) over a front end's controls: each
// rules::Control reached through its TextControl, each rules::Timer through
// its DelayControl, so that a front end binds its components once and keeps
// only what its toolkit needs (the greeting and the opening of the site).
//   Bind({ComboBox1 … ComboBox6, Edit1, Edit2}, {Timer1, Timer2})
//                      -> the controls in the order of rules::Control and
//                         rules::Timer
//   Text(Control::Edit1)              -> Edit1's text
//   SetText(Control::ComboBox4, "1.3") -> ComboBox4 shows "1.3"
//   ItemIndex(Control::ComboBox6)     -> ComboBox6's list position
//   SetEnabled(Timer::Timer2, true)   -> Timer2 armed
//   StopDelays()       -> both delays stopped: the window is closing, and an
//                         armed delay's work never runs afterwards
//   Button1Click(Sender) … Timer2Timer(Sender)
//                      -> the handlers of TForm1 (rules/form1_handlers.h) run
//                         on this window; each receives the component that
//                         raised its event and does not look at it
// A control used before it is bound is a programming error (std::logic_error).

#include "rules/form1_handlers.h"
#include "rules/text_control.h"

#include <array>
#include <cstddef>

namespace rules {

inline constexpr std::size_t kControlCount = 8;
inline constexpr std::size_t kTimerCount = 2;

class Form1Binding : public Form1Controls {
public:
    void Bind(const std::array<TextControl*, kControlCount>& controls,
              const std::array<DelayControl*, kTimerCount>& delays);
    void StopDelays();

    void Button1Click(const void* Sender);
    void ComboBox6Change(const void* Sender);
    void Timer1Timer(const void* Sender);
    void FormCreate(const void* Sender);
    void ComboBox4Change(const void* Sender);
    void SpeedButton1Click(const void* Sender);
    void Timer2Timer(const void* Sender);

    std::string Text(Control control) const override;
    void SetText(Control control, const std::string& text) override;
    int ItemIndex(Control control) const override;
    void SetEnabled(Timer timer, bool enabled) override;

protected:
    ~Form1Binding() = default;

private:
    TextControl& Of(Control control) const;
    DelayControl& Of(Timer timer) const;

    std::array<TextControl*, kControlCount> controls_{};
    std::array<DelayControl*, kTimerCount> delays_{};
};

} // namespace rules
