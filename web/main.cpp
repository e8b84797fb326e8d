// The module of the page: the window's start and the events the page hands
// on, bound to JavaScript names (embind). The page (page/form1.js) calls
//   useDecimalSymbol(mark) at start and at every change of the browser's languages,
//   start()                once, to build the window in #Form1 and run FormCreate
//                          (rules::RunStartUp over the steps a page has),
//   then the events of the controls, the timers and the boxes as they come.

#include "calc/decimal_symbol.h"
#include "calc/number_text.h"
#include "rules/box_copy.h"
#include "rules/form_definition.h"
#include "rules/greeting_layout.h"
#include "rules/hint_timing.h"
#include "rules/utf16.h"
#include "web/boxes/greeting_dialog.h"
#include "web/controls/dom.h"
#include "web/controls/key_press.h"
#include "web/window/Unit1.h"
#include "web/window/handler_dispatch.h"
#include "web/window/page_start_up.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

namespace {

using emscripten::val;

std::unique_ptr<web::TForm1> Form1;

struct Held {
    bool shift, control, alt, meta;
};

Held HeldOf(const val& event) {
    return {event["shiftKey"].as<bool>(), event["ctrlKey"].as<bool>(), event["altKey"].as<bool>(),
            event["metaKey"].as<bool>()};
}

rules::KeyPress PressOf(const val& event) {
    const Held held = HeldOf(event);
    return web::KeyPressOf(event["key"].as<std::string>(), event["code"].as<std::string>(), held.shift, held.control,
                           held.alt, held.meta);
}

web::TComboBox* Box(const std::string& name) { return Form1 ? Form1->ComboNamed(name) : nullptr; }

// The mark the browser's locale writes numbers with, as the page read it.
void UseDecimalSymbol(const std::string& symbol) {
    calc::UseDecimalSymbol(calc::DecimalMarkOf(symbol));
}

std::string DecimalMark() { return std::string(1, calc::DecimalMark); }

void Start() {
    if (Form1)
        return;
    web::PageStartUp page(Form1);
    rules::RunStartUp(page);
}

void Stop() {
    if (Form1)
        Form1->Close();
}

bool ComboKeyDown(const std::string& name, const val& event) {
    web::TComboBox* box = Box(name);
    return box && box->KeyDown(PressOf(event), event["key"].as<std::string>() == "Backspace");
}

bool ComboBeforeInput(const std::string& name, const std::string& inputType, const std::string& data) {
    web::TComboBox* box = Box(name);
    return box && box->BeforeInput(inputType, rules::Utf16(data));
}

void ComboInput(const std::string& name) {
    if (web::TComboBox* box = Box(name))
        box->Input();
}

bool ComboWheel(const std::string& name, bool up) {
    web::TComboBox* box = Box(name);
    return box && box->Wheel(up);
}

void ComboButton(const std::string& name) {
    if (web::TComboBox* box = Box(name))
        box->ButtonPressed();
}

void ComboOption(const std::string& name, int index) {
    if (web::TComboBox* box = Box(name))
        box->OptionClicked(index);
}

void ComboHover(const std::string& name, int index) {
    if (web::TComboBox* box = Box(name))
        box->OptionHovered(index);
}

void ComboBlur(const std::string& name) {
    if (web::TComboBox* box = Box(name))
        box->FocusLeft();
}

void Button1Click() {
    if (Form1)
        web::RunHandler([] { Form1->Button1Click(nullptr); });
}

void SpeedButton1Click() {
    if (Form1)
        web::RunHandler([] { Form1->SpeedButton1Click(nullptr); });
}

void TimerFired(int id) {
    if (Form1)
        Form1->TimerFired(id);
}

void GreetingClosed() { web::GreetingClosed(); }

bool IsCopyKey(const val& event) { return rules::IsCopyKey(PressOf(event)); }

std::string BoxCopyText(const std::string& caption, const std::string& text, const std::string& button) {
    return rules::BoxCopyText(caption, text, {button});
}

// The greeting's layout from the measures of its font, as the page took
// them: [text left, top, width, height, button left, top, width, height,
// client width, height].
val GreetingLayout(int lettersWidth, int fontHeight, int textWidth, int textHeight, int captionWidth) {
    const rules::GreetingLayout at =
        rules::LayOutGreeting({lettersWidth, fontHeight, {textWidth, textHeight}, captionWidth});
    val out = val::array();
    for (const int v : {at.text.left, at.text.top, at.text.width, at.text.height, at.button.left, at.button.top,
                        at.button.width, at.button.height, at.client.width, at.client.height})
        out.call<void>("push", v);
    return out;
}

int HintPauseMs() { return rules::kHintPauseMs; }
int HintHidePauseMs() { return rules::kHintHidePauseMs; }
int HintReshowMs() { return rules::kHintReshowMs; }
std::string ApplicationTitle() { return rules::kApplicationTitle; }
std::string DialogUnitLetters() { return rules::kDialogUnitLetters; }

val WindowSize() {
    const rules::FormDefinition& form = rules::Form1Definition();
    val out = val::object();
    out.set("width", form.outerSize.width);
    out.set("height", form.outerSize.height);
    out.set("extentWidth", form.extent.width);
    out.set("extentHeight", form.extent.height);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(batten_weight) {
    using emscripten::function;
    function("useDecimalSymbol", &UseDecimalSymbol);
    function("decimalMark", &DecimalMark);
    function("start", &Start);
    function("stop", &Stop);
    function("comboKeyDown", &ComboKeyDown);
    function("comboBeforeInput", &ComboBeforeInput);
    function("comboInput", &ComboInput);
    function("comboWheel", &ComboWheel);
    function("comboButton", &ComboButton);
    function("comboOption", &ComboOption);
    function("comboHover", &ComboHover);
    function("comboBlur", &ComboBlur);
    function("button1Click", &Button1Click);
    function("speedButton1Click", &SpeedButton1Click);
    function("timerFired", &TimerFired);
    function("greetingClosed", &GreetingClosed);
    function("isCopyKey", &IsCopyKey);
    function("boxCopyText", &BoxCopyText);
    function("greetingLayout", &GreetingLayout);
    function("hintPauseMs", &HintPauseMs);
    function("hintHidePauseMs", &HintHidePauseMs);
    function("hintReshowMs", &HintReshowMs);
    function("applicationTitle", &ApplicationTitle);
    function("dialogUnitLetters", &DialogUnitLetters);
    function("windowSize", &WindowSize);
}
