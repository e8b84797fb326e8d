#pragma once
// The window Form1: twenty components and the handlers of their events.
// The window is a scroll area: its client area shows the controls at their
// fixed places and scrolls, with scroll bars, when it is smaller than the
// part they cover (281 x 353). The controls never move or resize with it.
//
// Building it creates every component from its row of the control table
// (rules::Form1Components), binds the handlers and, once all twenty exist,
// runs FormCreate through RunHandler. The handlers' work is the rules'
// (rules/form1_handlers.h); the window binds its controls to them once
// (rules::Form1Binding). Closing it stops both delays
// (rules::Form1Binding::StopDelays).

#include "rules/form1_binding.h"
#include "rules/form_definition.h"

#include <QScrollArea>

#include <vector>

namespace ui {

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TSpeedButton;
class TTimer;

class TForm1 : public QScrollArea, private rules::Form1Binding {
    Q_OBJECT

public:
    // Built from the control table, or from another table of the same
    // components for a test.
    explicit TForm1(QWidget* parent = nullptr);
    explicit TForm1(std::vector<rules::ComponentDefinition> components, QWidget* parent = nullptr);

    TComboBox* ComboBox1 = nullptr;     // hб, height, mm
    TComboBox* ComboBox2 = nullptr;     // bб, width, mm
    TComboBox* ComboBox3 = nullptr;     // p, density, kg/m³
    TComboBox* ComboBox4 = nullptr;     // Yf, load safety factor
    TButton* Button1 = nullptr;         // "Расчет": g1, then g
    TComboBox* ComboBox5 = nullptr;     // Sб, spacing, mm
    TLabel* Label1 = nullptr;           // caption of hб
    TLabel* Label2 = nullptr;           // caption of bб
    TLabel* Label3 = nullptr;           // caption of p
    TLabel* Label4 = nullptr;           // caption of Yf
    TLabel* Label5 = nullptr;           // caption of Sб
    TEdit* Edit1 = nullptr;             // g1, kg/m² of slope
    TComboBox* ComboBox6 = nullptr;     // α, roof angle, 15° … 55°
    TLabel* Label6 = nullptr;           // caption of α
    TLabel* Label7 = nullptr;           // caption of g1
    TEdit* Edit2 = nullptr;             // g, kg/m² of plan
    TTimer* Timer1 = nullptr;           // the delay before g
    TLabel* Label8 = nullptr;           // caption of g
    TSpeedButton* SpeedButton1 = nullptr; // the site button: greeting, then the site
    TTimer* Timer2 = nullptr;           // the delay before Yf is rewritten

    // Its handlers, whose work is the rules' (rules::Form1Binding).
    using rules::Form1Binding::Button1Click;
    using rules::Form1Binding::ComboBox6Change;
    using rules::Form1Binding::Timer1Timer;
    using rules::Form1Binding::FormCreate;
    using rules::Form1Binding::ComboBox4Change;
    using rules::Form1Binding::SpeedButton1Click;
    using rules::Form1Binding::Timer2Timer;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowGreeting() override;
    void OpenAddress(const char* address) override;

    template <class Control>
    Control* Place(const char* name);
    void BindHandlers();
    void SetTabOrder();
    // Each box named by its caption for accessibility clients; nothing visible changes.
    void NameBoxesByCaptions();

    std::vector<rules::ComponentDefinition> components_;
    QWidget* client_;
};

} // namespace ui
