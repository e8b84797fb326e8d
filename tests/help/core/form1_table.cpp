#include "form1_table.h"

namespace test {

const std::vector<ControlRow> kForm1Controls = {
    {{"Label1 32,24 108x16"}, "Label1", ControlKind::Label, {32, 24, 108, 16}, "Высота, hб, мм", -13, true, false},
    {{"ComboBox1 184,24 81 wide"}, "ComboBox1", ControlKind::ComboBox, {184, 24, 81, 21}, "32", -11, false, true},
    {{"Label2 24,56 112x16"}, "Label2", ControlKind::Label, {24, 56, 112, 16}, "Ширина, bб, мм", -13, true, false},
    {{"ComboBox2 184,56 81 wide"}, "ComboBox2", ControlKind::ComboBox, {184, 56, 81, 21}, "100", -11, false, true},
    {{"Label3 16,88 143x16"}, "Label3", ControlKind::Label, {16, 88, 143, 16}, "Плотность, p, кг/м3", -13, true, false},
    {{"ComboBox3 184,88 81 wide"}, "ComboBox3", ControlKind::ComboBox, {184, 88, 81, 21}, "500", -11, false, true},
    {{"Label4 8,120 122x16"}, "Label4", ControlKind::Label, {8, 120, 122, 16}, "Коэф по нагр, Yf", -13, true, false},
    {{"ComboBox4 184,120 81 wide"}, "ComboBox4", ControlKind::ComboBox, {184, 120, 81, 21}, "1.1", -11, false, true},
    {{"Label5 24,152 84x16"}, "Label5", ControlKind::Label, {24, 152, 84, 16}, "Шаг, Sб, мм", -13, true, false},
    {{"ComboBox5 184,152 81 wide"}, "ComboBox5", ControlKind::ComboBox, {184, 152, 81, 21}, "350", -11, false, true},
    {{"Button1 184,184 97x25"}, "Button1", ControlKind::Button, {184, 184, 97, 25}, "Расчет", -11, true, true},
    {{"Label7 8,216 183x16"}, "Label7", ControlKind::Label, {8, 216, 183, 16}, "Вес обрешетки, g1, кг/м2", -13, true, false},
    {{"Edit1 200,216 81x21"}, "Edit1", ControlKind::Edit, {200, 216, 81, 21}, "0", -11, true, true},
    {{"Label6 96,256 93x16"}, "Label6", ControlKind::Label, {96, 256, 93, 16}, "Угол кровли", -13, true, false},
    {{"ComboBox6 200,256 81 wide"}, "ComboBox6", ControlKind::ComboBox, {200, 256, 81, 21}, "30", -11, false, true},
    {{"Label8 8,288 182x32 wrapping"}, "Label8", ControlKind::WrappingLabel, {8, 288, 182, 32},
     "Вес обрешетки в плане, g, кг/м2", -13, true, false},
    {{"Edit2 200,288 81x21"}, "Edit2", ControlKind::Edit, {200, 288, 81, 21}, "0", -11, true, true},
    {{"SpeedButton1 120,328 81x25"}, "SpeedButton1", ControlKind::SiteButton, {120, 328, 81, 25}, "Velmor", -11, true,
     false},
};

} // namespace test
