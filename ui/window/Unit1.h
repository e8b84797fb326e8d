#pragma once
// The window Form1: twenty components and the handlers of their events.
// The window is a scroll area: its client area shows the controls at their
// fixed places and scrolls, with scroll bars, when it is smaller than the
// part they cover (281 x 353). The controls never move or resize with it.
//
// Building it creates every component with its definition (Unit1_definition),
// binds the handlers and, once all twenty exist, runs FormCreate through
// RunHandler. Closing it stops both delays, so an armed delay's work never
// runs afterwards.

#include <QScrollArea>

namespace ui {

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TSpeedButton;
class TTimer;

class TForm1 : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    TComboBox* ComboBox1 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TButton* Button1 = nullptr;
    TComboBox* ComboBox5 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* Edit1 = nullptr;
    TComboBox* ComboBox6 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TEdit* Edit2 = nullptr;
    TTimer* Timer1 = nullptr;
    TLabel* Label8 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TTimer* Timer2 = nullptr;

    // g1 from the five entries into Edit1, then g 500 ms later.
    void Button1Click(QObject* Sender);
    // The cosine of the chosen roof angle; g again 500 ms later.
    void ComboBox6Change(QObject* Sender);
    // g from the text of Edit1 into Edit2.
    void Timer1Timer(QObject* Sender);
    // The load factor 1.1 in the locale's form; CosAlpha for 30°.
    void FormCreate(QObject* Sender);
    // The load-factor text is rewritten 500 ms later.
    void ComboBox4Change(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    // The chosen load factor in the locale's form.
    void Timer2Timer(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <class Control>
    Control* Place(const char* name);
    void BindHandlers();
    void SetTabOrder();
    // Each box named by its caption for accessibility clients; nothing visible changes.
    void NameBoxesByCaptions();

    QWidget* client_;
};

} // namespace ui
