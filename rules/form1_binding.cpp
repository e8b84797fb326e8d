#include "rules/form1_binding.h"

#include <stdexcept>

namespace rules {

void Form1Binding::Bind(const std::array<TextControl*, kControlCount>& controls,
                        const std::array<DelayControl*, kTimerCount>& delays) {
    controls_ = controls;
    delays_ = delays;
}

void Form1Binding::StopDelays() {
    for (DelayControl* delay : delays_)
        if (delay)
            delay->SetEnabled(false);
}

void Form1Binding::Button1Click(const void* /*Sender*/) { rules::Button1Click(*this); }
void Form1Binding::ComboBox6Change(const void* /*Sender*/) { rules::ComboBox6Change(*this); }
void Form1Binding::Timer1Timer(const void* /*Sender*/) { rules::Timer1Timer(*this); }
void Form1Binding::FormCreate(const void* /*Sender*/) { rules::FormCreate(*this); }
void Form1Binding::ComboBox4Change(const void* /*Sender*/) { rules::ComboBox4Change(*this); }
void Form1Binding::SpeedButton1Click(const void* /*Sender*/) { rules::SpeedButton1Click(*this); }
void Form1Binding::Timer2Timer(const void* /*Sender*/) { rules::Timer2Timer(*this); }

std::string Form1Binding::Text(Control control) const { return Of(control).Utf8Text(); }

void Form1Binding::SetText(Control control, const std::string& text) { Of(control).SetUtf8Text(text); }

int Form1Binding::ItemIndex(Control control) const { return Of(control).ItemIndex(); }

void Form1Binding::SetEnabled(Timer timer, bool enabled) { Of(timer).SetEnabled(enabled); }

TextControl& Form1Binding::Of(Control control) const {
    const auto at = std::size_t(control);
    if (at >= controls_.size() || !controls_[at])
        throw std::logic_error("a control of Form1 not bound");
    return *controls_[at];
}

DelayControl& Form1Binding::Of(Timer timer) const {
    const auto at = std::size_t(timer);
    if (at >= delays_.size() || !delays_[at])
        throw std::logic_error("a delay of Form1 not bound");
    return *delays_[at];
}

} // namespace rules
