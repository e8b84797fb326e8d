#pragma once
// The work of the window's handlers, from the texts and list positions of
// its controls to the texts it writes back, the same for every front end.
// A front end gives the handlers its controls through Form1Controls and runs
// each handler inside RunHandler when its event comes; a failure a step
// raises ends the handler there, and what the earlier steps did stays.
//
// The typical run from start, with DecimalMark "." (with "," every number
// written shows "," instead):
//   FormCreate               -> ComboBox4 "1.1"; CosAlpha 0.866
//   Button1Click             -> Edit1 "5.0" (0.032 · 0.1 · 500 · 1.1 / 0.35
//                               = 5.028571…); Timer1 armed
//   Timer1Timer              -> Timer1 stopped; Edit2 "5.8" (5.0 / 0.866)
//   ComboBox6Change, list position 6 ("45")
//                            -> CosAlpha 0.707; Timer1 armed
//   Timer1Timer              -> Edit2 "7.1" (5.0 / 0.707 = 7.0721…)
//   ComboBox4Change          -> Timer2 armed (nothing is read or written)
//   Timer2Timer, position 2  -> Timer2 stopped; ComboBox4 "1.3"
//   Button1Click             -> Edit1 "5.9"; Timer1 armed
//   Timer1Timer              -> Edit2 "8.3" (5.9 / 0.707 = 8.3451…)
//   SpeedButton1Click        -> the greeting shown; once it has closed, the
//                               site opened
// Failures, each ending its handler at the failing step:
//   Button1Click, an entry not a number or too large, a spacing of 0
//                            -> Edit1 kept, Timer1 not armed
//   Timer1Timer, Edit1 not a number
//                            -> Timer1 stopped (first), Edit2 kept
//   any arming the system refuses -> EOutOfResources; the earlier steps stay
// ComboBox6Change at position -1 keeps CosAlpha and still arms Timer1;
// Timer2Timer at position -1 writes nothing.

#include <string>

namespace rules {

enum class Control {
    ComboBox1, // hб, the batten's section height, mm
    ComboBox2, // bб, the batten's section width, mm
    ComboBox3, // p, the wood's density, kg/m³
    ComboBox4, // Yf, the load safety factor
    ComboBox5, // Sб, the battens' spacing, mm
    ComboBox6, // the roof angle, 15° to 55°
    Edit1,     // g1, the battens' weight per m² of slope, kg/m²
    Edit2,     // g, the same per m² of plan, kg/m²
};
enum class Timer {
    Timer1, // the delay between g1 (or a new roof angle) and g
    Timer2, // the delay between a new load factor and its rewriting
};

// What the handlers need of the window. Texts are UTF-8.
class Form1Controls {
public:
    virtual std::string Text(Control control) const = 0;
    // A text set by the program: the control shows it and raises no change event.
    virtual void SetText(Control control, const std::string& text) = 0;
    // The list position of a combo box, -1 while no entry is selected.
    virtual int ItemIndex(Control control) const = 0;
    // Arms (true) or stops (false) a delay; arming may throw EOutOfResources.
    virtual void SetEnabled(Timer timer, bool enabled) = 0;
    // Shows the greeting and returns once it has closed, however it was closed.
    virtual void ShowGreeting() = 0;
    // Hands the address to the desktop to open in the default browser; the
    // outcome is not looked at.
    virtual void OpenAddress(const char* address) = 0;

protected:
    ~Form1Controls() = default;
};

void FormCreate(Form1Controls& form);
void Button1Click(Form1Controls& form);
void ComboBox6Change(Form1Controls& form);
void Timer1Timer(Form1Controls& form);
void ComboBox4Change(Form1Controls& form);
void Timer2Timer(Form1Controls& form);
void SpeedButton1Click(Form1Controls& form);

} // namespace rules
