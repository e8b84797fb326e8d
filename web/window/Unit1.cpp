#include "web/window/Unit1.h"

#include "rules/form_definition.h"
#include "web/boxes/greeting_dialog.h"
#include "web/boxes/site_visit.h"
#include "web/controls/dom.h"
#include "web/window/handler_dispatch.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

using emscripten::val;

namespace {

const char* FontClass(rules::FontKind kind) {
    switch (kind) {
    case rules::FontKind::Window: return "font-window";
    case rules::FontKind::Label: return "font-label";
    case rules::FontKind::BoldWindow: return "font-bold-window";
    case rules::FontKind::SiteButton: return "font-site-button";
    }
    return "font-window";
}

// Classes of the look that the control table gives a control: its font, its
// colour and its pointer.
void Dress(val element, const rules::ComponentDefinition& row) {
    std::string classes = element["className"].as<std::string>();
    classes += std::string(classes.empty() ? "" : " ") + FontClass(row.font);
    if (row.colour == rules::ColourKind::clBtnFace)
        classes += " colour-btn-face";
    if (row.colour == rules::ColourKind::clWindow)
        classes += " colour-window";
    if (row.cursor == rules::CursorKind::HandPoint)
        classes += " cursor-hand";
    element.set("className", classes);
}

// A hint is the control's description for a screen reader, and the text
// that the page's tooltip shows.
void GiveHint(val element, val client, const rules::ComponentDefinition& row) {
    if (std::string_view(row.hint).empty())
        return;
    val hint = Make("span", std::string(row.name) + "-hint", client);
    hint.set("className", std::string("description"));
    hint.set("textContent", std::string(row.hint));
    element.call<void>("setAttribute", std::string("aria-describedby"), std::string(row.name) + "-hint");
    element.call<void>("setAttribute", std::string("data-hint"), std::string(row.hint));
}

const char* LabelOf(std::string_view box) {
    for (const rules::CaptionDefinition& caption : rules::Form1Captions())
        if (box == caption.box)
            return caption.label;
    return nullptr;
}

// The window's font family and the site button's caption colour come from
// the control table like every other part of a control's look; the style
// sheet holds only the fallbacks for a browser without the family.
void TakeTheTablesFonts() {
    val root = val::global("document")["documentElement"]["style"];
    root.call<void>("setProperty", std::string("--font-family"),
                    "\"" + std::string(rules::FontOf(rules::FontKind::Window).family) + "\", var(--font-fallbacks)");
    if (const std::optional<rules::Rgb> colour = rules::FontOf(rules::FontKind::SiteButton).colour)
        root.call<void>("setProperty", std::string("--site-colour"),
                        "rgb(" + std::to_string(colour->red) + ", " + std::to_string(colour->green) + ", " +
                            std::to_string(colour->blue) + ")");
}

} // namespace

TForm1::TForm1(val client) {
    TakeTheTablesFonts();
    const auto label = [&](const char* name, const char* box) {
        const rules::ComponentDefinition& row = rules::Form1Component(name);
        val element = Make("label", name, client);
        element.set("className", std::string(row.wordWrap ? "label wrap" : "label"));
        element.call<void>("setAttribute", std::string("for"), std::string(box));
        element.set("textContent", std::string(row.text));
        SetStyle(element, "left", Px(row.bounds.left));
        SetStyle(element, "top", Px(row.bounds.top));
        if (row.wordWrap)
            SetStyle(element, "width", Px(row.bounds.width));
        Dress(element, row);
    };
    const auto button = [&](const char* name) {
        const rules::ComponentDefinition& row = rules::Form1Component(name);
        val element = Make("button", name, client);
        element.set("type", std::string("button"));
        element.set("className", std::string(row.kind == rules::ControlKind::SpeedButton ? "speed-button" : "button"));
        element.set("textContent", std::string(row.text));
        if (row.tabOrder < 0)
            element.set("tabIndex", -1);
        PlaceAt(element, row.bounds);
        Dress(element, row);
        GiveHint(element, client, row);
    };

    // Each box after the label that names it, the tab stops in their tab order.
    for (const rules::ComponentDefinition* stop : rules::Form1TabOrder()) {
        if (const char* caption = LabelOf(stop->name))
            label(caption, stop->name);
        const std::string_view name = stop->name;
        auto& row = *stop;
        if (row.kind == rules::ControlKind::Button) {
            button(stop->name);
            continue;
        }
        if (row.kind == rules::ControlKind::Edit) {
            auto edit = std::make_unique<TEdit>(row, client);
            Dress(ById(row.name), row);
            (name == "Edit1" ? Edit1 : Edit2) = std::move(edit);
            continue;
        }
        auto combo = std::make_unique<TComboBox>(row, client);
        Dress(ById(std::string(row.name) + "-box"), row);
        Dress(ById(row.name), row);
        GiveHint(ById(row.name), client, row);
        if (name == "ComboBox1")
            ComboBox1 = std::move(combo);
        else if (name == "ComboBox2")
            ComboBox2 = std::move(combo);
        else if (name == "ComboBox3")
            ComboBox3 = std::move(combo);
        else if (name == "ComboBox4")
            ComboBox4 = std::move(combo);
        else if (name == "ComboBox5")
            ComboBox5 = std::move(combo);
        else
            ComboBox6 = std::move(combo);
    }
    button("SpeedButton1");
    Timer1 = std::make_unique<TTimer>(rules::kDelayMs);
    Timer2 = std::make_unique<TTimer>(rules::kDelayMs);
    Bind({ComboBox1.get(), ComboBox2.get(), ComboBox3.get(), ComboBox4.get(), ComboBox5.get(), ComboBox6.get(),
          Edit1.get(), Edit2.get()},
         {Timer1.get(), Timer2.get()});

    ComboBox4->Change = [this] { RunHandler([this] { ComboBox4Change(ComboBox4.get()); }); };
    ComboBox6->Change = [this] { RunHandler([this] { ComboBox6Change(ComboBox6.get()); }); };

    RunHandler([this] { FormCreate(this); });
}

TComboBox* TForm1::ComboNamed(const std::string& name) const {
    for (TComboBox* box :
         {ComboBox1.get(), ComboBox2.get(), ComboBox3.get(), ComboBox4.get(), ComboBox5.get(), ComboBox6.get()})
        if (box && box->Name() == name)
            return box;
    return nullptr;
}

void TForm1::TimerFired(int id) {
    if (Timer1 && Timer1->Fired(id))
        RunHandler([this] { Timer1Timer(Timer1.get()); });
    else if (Timer2 && Timer2->Fired(id))
        RunHandler([this] { Timer2Timer(Timer2.get()); });
}

void TForm1::Close() { StopDelays(); }

// The page cannot wait for the greeting: the address is opened when the
// page reports the greeting closed, never while it is shown.
void TForm1::ShowGreeting() { web::ShowGreeting(); }

void TForm1::OpenAddress(const char* address) {
    const std::string site = address;
    AfterGreeting([site] { OpenSiteAddress(site.c_str()); });
}

} // namespace web
