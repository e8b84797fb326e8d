#include "ui/window/Unit1_definition.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

const QStringList kSectionSizes = {"32",  "40",  "44",  "50",  "60",  "80", "100",
                                   "150", "175", "200", "225", "250", "275"};

std::vector<ComponentDefinition> MakeComponents() {
    using enum FontKind;
    using enum ColourKind;
    using enum CursorKind;
    return {
        {"Label1", {{32, 24, 108, 16}, Label}, "Высота, hб, мм"},
        {"Label2", {{24, 56, 112, 16}, Label}, "Ширина, bб, мм"},
        {"Label3", {{16, 88, 143, 16}, Label}, "Плотность, p, кг/м3"},
        {"Label4", {{8, 120, 122, 16}, Label}, "Коэф по нагр, Yf"},
        {"Label5", {{24, 152, 84, 16}, Label}, "Шаг, Sб, мм"},
        {"Label6", {{96, 256, 93, 16}, Label, clBtnFace}, "Угол кровли"},
        {"Label7", {{8, 216, 183, 16}, Label}, "Вес обрешетки, g1, кг/м2"},
        {"Label8", {{8, 288, 182, 32}, Label}, "Вес обрешетки в плане, g, кг/м2", {}, -1, true},
        {"SpeedButton1", {{120, 328, 81, 25}, SiteButton, Parent, "Мой сайт", HandPoint}, "Velmor"},
        {"ComboBox1", {{184, 24, 81, 21}, Window, clWindow}, "32", kSectionSizes, 0},
        {"ComboBox2", {{184, 56, 81, 21}, Window, clWindow}, "100", kSectionSizes, 1},
        {"ComboBox3", {{184, 88, 81, 21}, Window, clWindow}, "500", {"500", "600"}, 2},
        // The definition's "1" is replaced by FormCreate with 1.1 in the
        // locale's form; the list keeps the point whatever the locale.
        {"ComboBox4", {{184, 120, 81, 21}, Window, clBtnFace}, "1", {"1.1", "1.2", "1.3", "1"}, 3},
        {"Button1", {{184, 184, 97, 25}, BoldWindow, Parent, "", HandPoint}, "Расчет", {}, 4},
        {"ComboBox5",
         {{184, 152, 81, 21}, Window, clWindow},
         "350",
         {"250", "300", "310", "350", "400", "500", "600", "700", "800", "900", "1000", "1100",
          "1200", "1300", "1400", "1500", "2000"},
         5},
        {"Edit1", {{200, 216, 81, 21}, BoldWindow, clWindow}, "0", {}, 6},
        {"ComboBox6",
         {{200, 256, 81, 21}, Window, clBtnFace, "выбрать"},
         "30",
         {"15", "20", "25", "30", "35", "40", "45", "50", "55"},
         7},
        {"Edit2", {{200, 288, 81, 21}, BoldWindow, clWindow}, "0", {}, 8},
    };
}

} // namespace

const FormDefinition& Form1Definition() {
    static const FormDefinition form{"Вес обрешетки", {342, 120}, {331, 388}, {281, 353}};
    return form;
}

const std::vector<ComponentDefinition>& Form1Components() {
    static const std::vector<ComponentDefinition> components = MakeComponents();
    return components;
}

const std::vector<CaptionDefinition>& Form1Captions() {
    static const std::vector<CaptionDefinition> captions = {
        {"ComboBox1", "Label1"}, {"ComboBox2", "Label2"}, {"ComboBox3", "Label3"},
        {"ComboBox4", "Label4"}, {"ComboBox5", "Label5"}, {"Edit1", "Label7"},
        {"ComboBox6", "Label6"}, {"Edit2", "Label8"},
    };
    return captions;
}

const ComponentDefinition& Form1Component(std::string_view name) {
    const auto& components = Form1Components();
    const auto row = std::find_if(components.begin(), components.end(),
                                  [name](const ComponentDefinition& c) { return c.name == name; });
    if (row == components.end())
        throw std::logic_error("no component " + std::string(name));
    return *row;
}

} // namespace ui
