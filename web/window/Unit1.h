#pragma once
// The window Form1 in the page: the eighteen visible components as elements
// of the page, made in #Form1 at their places of the control table
// (rules::Form1Components), and the handlers of their events, whose work is
// the rules' (rules/form1_handlers.h).
//
// Building it makes every component in its place and font, each box right
// after the label that names it and the tab stops in their tab order (the
// order the keyboard walks and a screen reader reads), the site button
// last; binds its controls to the handlers once (rules::Form1Binding) and,
// once all twenty exist, runs FormCreate inside the failure boundary. The
// page hands each event of a control on to the control it belongs to, and
// each timer event on to TimerFired. Closing it (the page is left) stops both
// delays (rules::Form1Binding::StopDelays).

#include "rules/form1_binding.h"
#include "web/controls/TComboBox.h"
#include "web/controls/TEdit.h"
#include "web/controls/TTimer.h"

#include <emscripten/val.h>

#include <memory>
#include <string>

namespace web {

class TForm1 final : private rules::Form1Binding {
public:
    // Made in the element `client`, the window's client area.
    explicit TForm1(emscripten::val client);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    std::unique_ptr<TComboBox> ComboBox1;       // hб, height, mm
    std::unique_ptr<TComboBox> ComboBox2;       // bб, width, mm
    std::unique_ptr<TComboBox> ComboBox3;       // p, density, kg/m³
    std::unique_ptr<TComboBox> ComboBox4;       // Yf, load safety factor
    std::unique_ptr<TComboBox> ComboBox5;       // Sб, spacing, mm
    std::unique_ptr<TEdit> Edit1;               // g1, kg/m² of slope
    std::unique_ptr<TComboBox> ComboBox6;       // α, roof angle, 15° … 55°
    std::unique_ptr<TEdit> Edit2;               // g, kg/m² of plan
    std::unique_ptr<TTimer> Timer1;             // the delay before g
    std::unique_ptr<TTimer> Timer2;             // the delay before Yf is rewritten

    // Its handlers, whose work is the rules' (rules::Form1Binding).
    using rules::Form1Binding::Button1Click;
    using rules::Form1Binding::ComboBox6Change;
    using rules::Form1Binding::Timer1Timer;
    using rules::Form1Binding::FormCreate;
    using rules::Form1Binding::ComboBox4Change;
    using rules::Form1Binding::SpeedButton1Click;
    using rules::Form1Binding::Timer2Timer;

    // The combo box whose field has this id; nullptr for any other id.
    TComboBox* ComboNamed(const std::string& name) const;
    // A timer event of the page.
    void TimerFired(int id);
    // Both delays stopped, as when the window closes (the page is left).
    void Close();

private:
    void ShowGreeting() override;
    void OpenAddress(const char* address) override;
};

} // namespace web
