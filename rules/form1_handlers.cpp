#include "rules/form1_handlers.h"

#include "calc/batten_weight.h"
#include "calc/number_text.h"
#include "rules/form_definition.h"
#include "rules/site_address.h"

#include <algorithm>

namespace rules {

namespace {

// The list position of a component's start text: the roof angle the window
// shows as it opens.
int StartPosition(const char* name) {
    const ComponentDefinition& row = Form1Component(name);
    const auto at = std::find(row.items.begin(), row.items.end(), row.text);
    return at == row.items.end() ? -1 : int(at - row.items.begin());
}

} // namespace

void FormCreate(Form1Controls& form) {
    // 1.1, the first load factor of the list, as the nearest extended number
    // on either arithmetic path (a long double literal is not that where
    // long double is a quad or a double).
    form.SetText(Control::ComboBox4, calc::FormatFactor(*calc::LoadFactorTable(0)));
    // The cosine of the angle the box shows as the window opens (30°).
    calc::CosAlpha = *calc::RoofAngleTable(StartPosition("ComboBox6"));
}

void Button1Click(Form1Controls& form) {
    const calc::BattenInputs inputs = calc::ReadBattenInputs(
        form.Text(Control::ComboBox1), form.Text(Control::ComboBox2), form.Text(Control::ComboBox3),
        form.Text(Control::ComboBox4), form.Text(Control::ComboBox5));
    const double g1 = calc::CalcG1(inputs);
    form.SetText(Control::Edit1, calc::FormatResult(g1));
    form.SetEnabled(Timer::Timer1, true);
}

void ComboBox6Change(Form1Controls& form) {
    if (const auto cosine = calc::RoofAngleTable(form.ItemIndex(Control::ComboBox6)))
        calc::CosAlpha = *cosine;
    form.SetEnabled(Timer::Timer1, true);
}

// Edit1 is read again: g follows what the box shows, also once g1 is typed over.
void Timer1Timer(Form1Controls& form) {
    form.SetEnabled(Timer::Timer1, false);
    const calc::Extended g1 = calc::ParseEntry(form.Text(Control::Edit1));
    const calc::Extended g = calc::CalcG(g1, calc::CosAlpha);
    form.SetText(Control::Edit2, calc::FormatResult(g));
}

void ComboBox4Change(Form1Controls& form) { form.SetEnabled(Timer::Timer2, true); }

void Timer2Timer(Form1Controls& form) {
    form.SetEnabled(Timer::Timer2, false);
    if (const auto factor = calc::LoadFactorTable(form.ItemIndex(Control::ComboBox4)))
        form.SetText(Control::ComboBox4, calc::FormatFactor(*factor));
}

// The address is opened only after the greeting has closed; a greeting that
// cannot be shown ends the handler before it.
void SpeedButton1Click(Form1Controls& form) {
    form.ShowGreeting();
    form.OpenAddress(SiteAddress);
}

} // namespace rules
