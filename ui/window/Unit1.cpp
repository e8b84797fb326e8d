#include "ui/window/Unit1.h"

#include "calc/batten_weight.h"
#include "calc/number_text.h"
#include "ui/boxes/site_visit.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/controls/TTimer.h"
#include "ui/controls/control_accessibles.h"
#include "ui/window/Unit1_definition.h"
#include "ui/window/handler_dispatch.h"
#include "ui/window/outer_frame.h"

#include <QCloseEvent>

#include <algorithm>
#include <string>
#include <type_traits>

namespace ui {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// How long both delays wait before their work: g after "Расчет" or an angle
// change, the load factor's rewrite after it changes.
constexpr int kDelayMs = 500;

} // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent), client_(new QWidget) {
    InstallControlAccessibles();
    const FormDefinition& form = Form1Definition();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(form.caption));
    setFont(FontOf(FontKind::Window));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    client_->setFixedSize(form.extent);
    setWidget(client_);
    move(form.outerPosition);
    resize(form.outerSize);
    KeepOuterSize(*this, form.outerSize);

    Label1 = Place<TLabel>("Label1");
    Label2 = Place<TLabel>("Label2");
    Label3 = Place<TLabel>("Label3");
    Label4 = Place<TLabel>("Label4");
    Label5 = Place<TLabel>("Label5");
    Label6 = Place<TLabel>("Label6");
    Label7 = Place<TLabel>("Label7");
    Label8 = Place<TLabel>("Label8");
    SpeedButton1 = Place<TSpeedButton>("SpeedButton1");
    ComboBox1 = Place<TComboBox>("ComboBox1");
    ComboBox2 = Place<TComboBox>("ComboBox2");
    ComboBox3 = Place<TComboBox>("ComboBox3");
    ComboBox4 = Place<TComboBox>("ComboBox4");
    Button1 = Place<TButton>("Button1");
    ComboBox5 = Place<TComboBox>("ComboBox5");
    Edit1 = Place<TEdit>("Edit1");
    ComboBox6 = Place<TComboBox>("ComboBox6");
    Edit2 = Place<TEdit>("Edit2");
    Timer1 = new TTimer(this, kDelayMs);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new TTimer(this, kDelayMs);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    SetTabOrder();
    NameBoxesByCaptions();
    BindHandlers();

    RunHandler([this] { FormCreate(this); });
}

template <class Control>
Control* TForm1::Place(const char* name) {
    const ComponentDefinition& row = Form1Component(name);
    auto* control = new Control(client_);
    control->setObjectName(QString::fromUtf8(name));
    ApplyProperties(*control, row.properties);
    const QString text = QString::fromUtf8(row.text);
    if constexpr (std::is_same_v<Control, TComboBox>) {
        control->SetItems(row.items);
        control->SetText(text);
    } else if constexpr (std::is_same_v<Control, TEdit>) {
        control->SetText(text);
    } else {
        control->setText(text);
    }
    if constexpr (std::is_same_v<Control, TLabel>)
        control->setWordWrap(row.wordWrap);
    return control;
}

void TForm1::SetTabOrder() {
    std::vector<const ComponentDefinition*> stops;
    for (const ComponentDefinition& row : Form1Components())
        if (row.tabOrder >= 0)
            stops.push_back(&row);
    std::sort(stops.begin(), stops.end(),
              [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(client_->findChild<QWidget*>(QString::fromUtf8(stops[i - 1]->name)),
                             client_->findChild<QWidget*>(QString::fromUtf8(stops[i]->name)));
}

// The label becomes the box's buddy, which accessibility clients see as the
// box's "labelled by" relation; a caption without "&" gets no mnemonic, so
// the label looks and behaves as before. The caption is also the box's
// accessible name, an edit box's and a combo box's alike (ComboBoxAccessible).
void TForm1::NameBoxesByCaptions() {
    for (const CaptionDefinition& caption : Form1Captions()) {
        auto* box = client_->findChild<QWidget*>(QString::fromUtf8(caption.box));
        auto* label = client_->findChild<TLabel*>(QString::fromUtf8(caption.label));
        label->setBuddy(box);
        box->setAccessibleName(label->text());
    }
}

// Every handler inside the one failure boundary; the controls only raise
// their events.
void TForm1::BindHandlers() {
    BindHandler(Button1, &TButton::Click, this, [this] { Button1Click(Button1); });
    BindHandler(ComboBox4, &TComboBox::Change, this, [this] { ComboBox4Change(ComboBox4); });
    BindHandler(ComboBox6, &TComboBox::Change, this, [this] { ComboBox6Change(ComboBox6); });
    BindHandler(Timer1, &TTimer::Timer, this, [this] { Timer1Timer(Timer1); });
    BindHandler(Timer2, &TTimer::Timer, this, [this] { Timer2Timer(Timer2); });
    BindHandler(SpeedButton1, &TSpeedButton::Click, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    QScrollArea::closeEvent(event);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    const calc::BattenInputs inputs =
        calc::ReadBattenInputs(Utf8(ComboBox1->Text()), Utf8(ComboBox2->Text()),
                               Utf8(ComboBox3->Text()), Utf8(ComboBox4->Text()),
                               Utf8(ComboBox5->Text()));
    const double g1 = calc::CalcG1(inputs);
    Edit1->SetText(FromUtf8(calc::FormatResult(g1)));
    Timer1->SetEnabled(true);
}

void TForm1::ComboBox6Change(QObject* /*Sender*/) {
    if (const auto cosine = calc::RoofAngleTable(ComboBox6->ItemIndex()))
        calc::CosAlpha = *cosine;
    Timer1->SetEnabled(true);
}

// Edit1 is read again: g follows what the box shows, also once g1 is typed over.
void TForm1::Timer1Timer(QObject* /*Sender*/) {
    Timer1->SetEnabled(false);
    const calc::Extended g1 = calc::ParseEntry(Utf8(Edit1->Text()));
    const calc::Extended g = calc::CalcG(g1, calc::CosAlpha);
    Edit2->SetText(FromUtf8(calc::FormatResult(g)));
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    // 1.1, the first load factor of the list, as the nearest extended number
    // on either arithmetic path (a long double literal is not that where
    // long double is a quad or a double).
    ComboBox4->SetText(FromUtf8(calc::FormatFactor(*calc::LoadFactorTable(0))));
    // The cosine of the angle the box shows as the window opens (30°).
    calc::CosAlpha = *calc::RoofAngleTable(ComboBox6->findText(ComboBox6->Text()));
}

void TForm1::ComboBox4Change(QObject* /*Sender*/) { Timer2->SetEnabled(true); }

void TForm1::SpeedButton1Click(QObject* /*Sender*/) { GreetAndOpenSite(this); }

void TForm1::Timer2Timer(QObject* /*Sender*/) {
    Timer2->SetEnabled(false);
    if (const auto factor = calc::LoadFactorTable(ComboBox4->ItemIndex()))
        ComboBox4->SetText(FromUtf8(calc::FormatFactor(*factor)));
}

} // namespace ui
