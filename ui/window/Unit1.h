#pragma once
// The window Form1: twenty components and the handlers of their events.
// The window is a scroll area: its client area shows the controls at their
// fixed places and scrolls, with scroll bars, when it is smaller than the
// part they cover (281 x 353). The controls never move or resize with it.
//
// Building it creates every component from its row of the control table
// (rules::Form1Components), binds the handlers and, once all twenty exist,
// runs FormCreate through RunHandler. The handlers' work is the rules'
// (rules/form1_handlers.h); the window gives them its controls. Closing it
// stops both delays, so an armed delay's work never runs afterwards.

#include "rules/form1_handlers.h"

#include <QScrollArea>

namespace ui {

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TSpeedButton;
class TTimer;

class TForm1 : public QScrollArea, private rules::Form1Controls {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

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

    void Button1Click(QObject* Sender);
    void ComboBox6Change(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void FormCreate(QObject* Sender);
    void ComboBox4Change(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void Timer2Timer(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string Text(rules::Control control) const override;
    void SetText(rules::Control control, const std::string& text) override;
    int ItemIndex(rules::Control control) const override;
    void SetEnabled(rules::Timer timer, bool enabled) override;
    void ShowGreeting() override;
    void OpenAddress(const char* address) override;
    TComboBox* ComboBox(rules::Control control) const;

    template <class Control>
    Control* Place(const char* name);
    void BindHandlers();
    void SetTabOrder();
    // Each box named by its caption for accessibility clients; nothing visible changes.
    void NameBoxesByCaptions();

    QWidget* client_;
};

} // namespace ui
