#pragma once
// The window Form1 on Win32: twenty components as child windows of the
// standard classes, at their places of the control table
// (rules::Form1Components), and the handlers of their events, whose work is
// the rules' (rules/form1_handlers.h).
//
// The window is of a dialog class of its own, "TForm1", so that the system's
// dialog manager gives it the keyboard of a form: Tab and Shift+Tab in the
// tab order, Enter and Space on the focused button only, the focus back on
// the control that had it when the window is active again, the first tab
// stop focused at first. Its outer rectangle is 342, 120, 331 x 388; it
// scrolls, with the scroll bars of rules::FitScrollBars, when its client
// area is smaller than the part the controls cover, whatever size it had
// before. On a display of another density than 96 pixels per
// inch it is built at the scale of rules::DensityScale (WindowFonts); its
// own place and outer size are not scaled.
//
// Building it creates every component in its place and font at once (each
// later change of either costs a new layout of the control, most of all of
// a native drop-down box), binds the handlers and, once all twenty exist, runs
// FormCreate inside the failure boundary; the controls' hints are made by
// the first message the window handles after that. A change of the
// system's settings (WM_SETTINGCHANGE) and a new taskbar ("TaskbarCreated")
// read the decimal mark again. Closing it stops both delays
// (rules::Form1Binding::StopDelays) and ends the message loop with 0.

#include "rules/form1_binding.h"
#include "win32/controls/TComboBox.h"
#include "win32/controls/TEdit.h"
#include "win32/controls/TLabel.h"
#include "win32/controls/TSpeedButton.h"
#include "win32/controls/TTimer.h"
#include "win32/controls/hints.h"
#include "win32/window/window_fonts.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace win32 {

class TForm1 : private rules::Form1Binding {
public:
    // Creates the window, hidden, from the control table, or from another
    // table of the same components for a test; throws when the system
    // refuses a window.
    explicit TForm1(HINSTANCE instance);
    TForm1(HINSTANCE instance, std::vector<rules::ComponentDefinition> components);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }
    // The window's keyboard for a message of the loop: true when it took it.
    bool TakeDialogMessage(MSG& message);

    std::unique_ptr<TComboBox> ComboBox1;     // hб, height, mm
    std::unique_ptr<TComboBox> ComboBox2;     // bб, width, mm
    std::unique_ptr<TComboBox> ComboBox3;     // p, density, kg/m³
    std::unique_ptr<TComboBox> ComboBox4;     // Yf, load safety factor
    HWND Button1 = nullptr;                   // "Расчет": g1, then g
    std::unique_ptr<TComboBox> ComboBox5;     // Sб, spacing, mm
    std::unique_ptr<TLabel> Label1, Label2, Label3, Label4, Label5;
    std::unique_ptr<TEdit> Edit1;             // g1, kg/m² of slope
    std::unique_ptr<TComboBox> ComboBox6;     // α, roof angle, 15° … 55°
    std::unique_ptr<TLabel> Label6, Label7;
    std::unique_ptr<TEdit> Edit2;             // g, kg/m² of plan
    std::unique_ptr<TTimer> Timer1;           // the delay before g
    std::unique_ptr<TLabel> Label8;
    std::unique_ptr<TSpeedButton> SpeedButton1; // the site button: greeting, then the site
    std::unique_ptr<TTimer> Timer2;           // the delay before Yf is rewritten

    // Its handlers, whose work is the rules' (rules::Form1Binding).
    using rules::Form1Binding::Button1Click;
    using rules::Form1Binding::ComboBox6Change;
    using rules::Form1Binding::Timer1Timer;
    using rules::Form1Binding::FormCreate;
    using rules::Form1Binding::ComboBox4Change;
    using rules::Form1Binding::SpeedButton1Click;
    using rules::Form1Binding::Timer2Timer;

    // The child window of a component, by its name in the control table.
    HWND Component(const char* name) const;
    // The control id of a component, by its place in the control table.
    static int IdOf(std::size_t row) { return 100 + int(row); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateComponents();
    void MakeHints();
    void LayOut();
    // Every control moved to its place and font at the current density.
    void PlaceComponents();
    // The labels sized to their captions where the density scales them,
    // and the scroll bars fitted to the part the controls cover.
    void FitToComponents();
    ControlPlace PlaceOf(const rules::ComponentDefinition& row) const;
    ComboPlace ComboPlaceOf(const rules::ComponentDefinition& row) const;
    void OnCommand(WORD id, WORD code);
    void PressFocusedButton();
    std::size_t RowOf(const char* name) const;
    // The row of a component's window, or of a part of one (a drop-down
    // box's field or list); none for any other window.
    const rules::ComponentDefinition* RowOf(HWND control) const;
    HBRUSH PaintColours(HWND control, HDC dc, int systemFace) const;
    void Scroll(int bar, WORD request);
    void ScrollTo(int bar, int position);
    void ScrollIntoView(HWND focus);
    void FitScrollBars();
    void Close();

    void ShowGreeting() override;
    void OpenAddress(const char* address) override;

    std::vector<rules::ComponentDefinition> components_;
    HWND window_ = nullptr;
    std::unique_ptr<WindowFonts> fonts_;
    std::unique_ptr<Hints> hints_;
    rules::Size extent_;
    POINT scrolled_{0, 0};
};

} // namespace win32
