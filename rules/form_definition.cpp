#include "rules/form_definition.h"

#include <algorithm>
#include <stdexcept>

namespace rules {

namespace {

constexpr Rgb kClTeal{0, 128, 128};

std::vector<std::string> SectionSizes() {
    return {"32", "40", "44", "50", "60", "80", "100", "150", "175", "200", "225", "250", "275"};
}

std::vector<ComponentDefinition> MakeComponents() {
    using enum ControlKind;
    using F = FontKind;
    using enum ColourKind;
    using enum CursorKind;
    // name, kind, bounds, font, colour, hint, cursor, text, items, tab order, word wrap
    return {
        {"Label1", Label, {32, 24, 108, 16}, F::Label, Parent, "", Default, "Высота, hб, мм"},
        {"Label2", Label, {24, 56, 112, 16}, F::Label, Parent, "", Default, "Ширина, bб, мм"},
        {"Label3", Label, {16, 88, 143, 16}, F::Label, Parent, "", Default, "Плотность, p, кг/м3"},
        {"Label4", Label, {8, 120, 122, 16}, F::Label, Parent, "", Default, "Коэф по нагр, Yf"},
        {"Label5", Label, {24, 152, 84, 16}, F::Label, Parent, "", Default, "Шаг, Sб, мм"},
        {"Label6", Label, {96, 256, 93, 16}, F::Label, clBtnFace, "", Default, "Угол кровли"},
        {"Label7", Label, {8, 216, 183, 16}, F::Label, Parent, "", Default, "Вес обрешетки, g1, кг/м2"},
        {"Label8", Label, {8, 288, 182, 32}, F::Label, Parent, "", Default,
         "Вес обрешетки в плане, g, кг/м2", {}, -1, true},
        {"SpeedButton1", SpeedButton, {120, 328, 81, 25}, F::SiteButton, Parent, "Мой сайт", HandPoint, "Velmor"},
        {"ComboBox1", ComboBox, {184, 24, 81, 21}, F::Window, clWindow, "", Default, "32", SectionSizes(), 0},
        {"ComboBox2", ComboBox, {184, 56, 81, 21}, F::Window, clWindow, "", Default, "100", SectionSizes(), 1},
        {"ComboBox3", ComboBox, {184, 88, 81, 21}, F::Window, clWindow, "", Default, "500", {"500", "600"}, 2},
        // The definition's "1" is replaced by FormCreate with 1.1 in the
        // locale's form; the list keeps the point whatever the locale.
        {"ComboBox4", ComboBox, {184, 120, 81, 21}, F::Window, clBtnFace, "", Default, "1",
         {"1.1", "1.2", "1.3", "1"}, 3},
        {"Button1", Button, {184, 184, 97, 25}, F::BoldWindow, Parent, "", HandPoint, "Расчет", {}, 4},
        {"ComboBox5", ComboBox, {184, 152, 81, 21}, F::Window, clWindow, "", Default, "350",
         {"250", "300", "310", "350", "400", "500", "600", "700", "800", "900", "1000", "1100", "1200",
          "1300", "1400", "1500", "2000"},
         5},
        {"Edit1", Edit, {200, 216, 81, 21}, F::BoldWindow, clWindow, "", Default, "0", {}, 6},
        {"ComboBox6", ComboBox, {200, 256, 81, 21}, F::Window, clBtnFace, "выбрать", Default, "30",
         {"15", "20", "25", "30", "35", "40", "45", "50", "55"}, 7},
        {"Edit2", Edit, {200, 288, 81, 21}, F::BoldWindow, clWindow, "", Default, "0", {}, 8},
    };
}

} // namespace

FontDefinition FontOf(FontKind kind) {
    switch (kind) {
    case FontKind::Window: return {11, 8, false};
    case FontKind::Label: return {13, 10, true};
    case FontKind::BoldWindow: return {11, 8, true};
    case FontKind::SiteButton: return {11, 8, true, kClTeal};
    }
    return {};
}

const FormDefinition& Form1Definition() {
    static const FormDefinition form{kApplicationTitle, {342, 120}, {331, 388}, {281, 353}};
    return form;
}

const std::vector<ComponentDefinition>& Form1Components() {
    static const std::vector<ComponentDefinition> components = MakeComponents();
    return components;
}

const ComponentDefinition& ComponentIn(const std::vector<ComponentDefinition>& table, std::string_view name) {
    const auto row =
        std::find_if(table.begin(), table.end(), [name](const ComponentDefinition& c) { return c.name == name; });
    if (row == table.end())
        throw std::logic_error("no component " + std::string(name));
    return *row;
}

const ComponentDefinition& Form1Component(std::string_view name) { return ComponentIn(Form1Components(), name); }

std::vector<const ComponentDefinition*> Form1TabOrder() {
    std::vector<const ComponentDefinition*> stops;
    for (const ComponentDefinition& row : Form1Components())
        if (row.tabOrder >= 0)
            stops.push_back(&row);
    std::sort(stops.begin(), stops.end(), [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    return stops;
}

const std::vector<CaptionDefinition>& Form1Captions() {
    static const std::vector<CaptionDefinition> captions = {
        {"ComboBox1", "Label1"}, {"ComboBox2", "Label2"}, {"ComboBox3", "Label3"},
        {"ComboBox4", "Label4"}, {"ComboBox5", "Label5"}, {"Edit1", "Label7"},
        {"ComboBox6", "Label6"}, {"Edit2", "Label8"},
    };
    return captions;
}

} // namespace rules
