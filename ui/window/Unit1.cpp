#include "ui/window/Unit1.h"

#include "rules/form_definition.h"
#include "ui/boxes/greeting_dialog.h"
#include "ui/boxes/site_visit.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TLabel.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/controls/TTimer.h"
#include "ui/controls/control_accessibles.h"
#include "ui/controls/control_properties.h"
#include "ui/window/failure_boundary.h"
#include "ui/window/outer_frame.h"

#include <QCloseEvent>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

namespace {

QStringList Items(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    return list;
}

QSize SizeOf(const rules::Size& size) { return {size.width, size.height}; }

} // namespace

TForm1::TForm1(QWidget* parent) : TForm1(rules::Form1Components(), parent) {}

TForm1::TForm1(std::vector<rules::ComponentDefinition> components, QWidget* parent)
    : QScrollArea(parent), components_(std::move(components)), client_(new QWidget) {
    InstallControlAccessibles();
    const rules::FormDefinition& form = rules::Form1Definition();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(form.caption));
    setFont(ui::FontOf(rules::FontKind::Window));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    client_->setFixedSize(SizeOf(form.extent));
    setWidget(client_);
    move(form.outerPosition.x, form.outerPosition.y);
    resize(SizeOf(form.outerSize));
    KeepOuterSize(*this, SizeOf(form.outerSize));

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
    Timer1 = new TTimer(this, rules::kDelayMs);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new TTimer(this, rules::kDelayMs);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Bind({ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, Edit1, Edit2}, {Timer1, Timer2});
    SetTabOrder();
    NameBoxesByCaptions();
    BindHandlers();

    RunHandler([this] { FormCreate(this); });
}

template <class Control>
Control* TForm1::Place(const char* name) {
    const rules::ComponentDefinition& row = rules::ComponentIn(components_, name);
    auto* control = new Control(client_);
    control->setObjectName(QString::fromUtf8(name));
    ApplyProperties(*control, row);
    const QString text = QString::fromUtf8(row.text);
    if constexpr (std::is_same_v<Control, TComboBox>) {
        control->SetItems(Items(row.items));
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
    const std::vector<const rules::ComponentDefinition*> stops = rules::Form1TabOrder();
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(client_->findChild<QWidget*>(QString::fromUtf8(stops[i - 1]->name)),
                             client_->findChild<QWidget*>(QString::fromUtf8(stops[i]->name)));
}

// The label becomes the box's buddy, which accessibility clients see as the
// box's "labelled by" relation; a caption without "&" gets no mnemonic, so
// the label looks and behaves as before. The caption is also the box's
// accessible name, an edit box's and a combo box's alike (ComboBoxAccessible).
void TForm1::NameBoxesByCaptions() {
    for (const rules::CaptionDefinition& caption : rules::Form1Captions()) {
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
    StopDelays();
    QScrollArea::closeEvent(event);
}

void TForm1::ShowGreeting() { ui::ShowGreeting(this); }

void TForm1::OpenAddress(const char* address) { OpenSiteAddress(address); }

} // namespace ui
