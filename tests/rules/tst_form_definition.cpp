// The control table of the window: every component's kind, place, size,
// font, colour, hint, cursor, start text, list and tab stop, the form's own
// properties, and which label names which box.

#include "rules/form_definition.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rules::ColourKind;
using rules::ControlKind;
using rules::CursorKind;
using rules::FontKind;

struct ComponentRow : test::Tagged {
    ControlKind kind;
    rules::Rect bounds;
    FontKind font;
    ColourKind colour;
    const char* hint;
    CursorKind cursor;
    const char* text;
    int tabOrder;
    bool wordWrap;
};

// In the order the components are created.
const ComponentRow kComponents[] = {
    {{"Label1"}, ControlKind::Label, {32, 24, 108, 16}, FontKind::Label, ColourKind::Parent, "", CursorKind::Default,
     "Высота, hб, мм", -1, false},
    {{"Label2"}, ControlKind::Label, {24, 56, 112, 16}, FontKind::Label, ColourKind::Parent, "", CursorKind::Default,
     "Ширина, bб, мм", -1, false},
    {{"Label3"}, ControlKind::Label, {16, 88, 143, 16}, FontKind::Label, ColourKind::Parent, "", CursorKind::Default,
     "Плотность, p, кг/м3", -1, false},
    {{"Label4"}, ControlKind::Label, {8, 120, 122, 16}, FontKind::Label, ColourKind::Parent, "", CursorKind::Default,
     "Коэф по нагр, Yf", -1, false},
    {{"Label5"}, ControlKind::Label, {24, 152, 84, 16}, FontKind::Label, ColourKind::Parent, "", CursorKind::Default,
     "Шаг, Sб, мм", -1, false},
    {{"Label6"}, ControlKind::Label, {96, 256, 93, 16}, FontKind::Label, ColourKind::clBtnFace, "",
     CursorKind::Default, "Угол кровли", -1, false},
    {{"Label7"}, ControlKind::Label, {8, 216, 183, 16}, FontKind::Label, ColourKind::Parent, "", CursorKind::Default,
     "Вес обрешетки, g1, кг/м2", -1, false},
    {{"Label8"}, ControlKind::Label, {8, 288, 182, 32}, FontKind::Label, ColourKind::Parent, "", CursorKind::Default,
     "Вес обрешетки в плане, g, кг/м2", -1, true},
    {{"SpeedButton1"}, ControlKind::SpeedButton, {120, 328, 81, 25}, FontKind::SiteButton, ColourKind::Parent,
     "Мой сайт", CursorKind::HandPoint, "Velmor", -1, false},
    {{"ComboBox1"}, ControlKind::ComboBox, {184, 24, 81, 21}, FontKind::Window, ColourKind::clWindow, "",
     CursorKind::Default, "32", 0, false},
    {{"ComboBox2"}, ControlKind::ComboBox, {184, 56, 81, 21}, FontKind::Window, ColourKind::clWindow, "",
     CursorKind::Default, "100", 1, false},
    {{"ComboBox3"}, ControlKind::ComboBox, {184, 88, 81, 21}, FontKind::Window, ColourKind::clWindow, "",
     CursorKind::Default, "500", 2, false},
    {{"ComboBox4"}, ControlKind::ComboBox, {184, 120, 81, 21}, FontKind::Window, ColourKind::clBtnFace, "",
     CursorKind::Default, "1", 3, false},
    {{"Button1"}, ControlKind::Button, {184, 184, 97, 25}, FontKind::BoldWindow, ColourKind::Parent, "",
     CursorKind::HandPoint, "Расчет", 4, false},
    {{"ComboBox5"}, ControlKind::ComboBox, {184, 152, 81, 21}, FontKind::Window, ColourKind::clWindow, "",
     CursorKind::Default, "350", 5, false},
    {{"Edit1"}, ControlKind::Edit, {200, 216, 81, 21}, FontKind::BoldWindow, ColourKind::clWindow, "",
     CursorKind::Default, "0", 6, false},
    {{"ComboBox6"}, ControlKind::ComboBox, {200, 256, 81, 21}, FontKind::Window, ColourKind::clBtnFace, "выбрать",
     CursorKind::Default, "30", 7, false},
    {{"Edit2"}, ControlKind::Edit, {200, 288, 81, 21}, FontKind::BoldWindow, ColourKind::clWindow, "",
     CursorKind::Default, "0", 8, false},
};

class ComponentTest : public testing::TestWithParam<ComponentRow> {};

TEST_P(ComponentTest, HasItsRow) {
    const ComponentRow& row = GetParam();
    const rules::ComponentDefinition& c = rules::Form1Component(row.tag);
    EXPECT_EQ(c.kind, row.kind);
    EXPECT_EQ(c.bounds, row.bounds);
    EXPECT_EQ(c.font, row.font);
    EXPECT_EQ(c.colour, row.colour);
    EXPECT_EQ(std::string(c.hint), row.hint);
    EXPECT_EQ(c.cursor, row.cursor);
    EXPECT_EQ(std::string(c.text), row.text);
    EXPECT_EQ(c.tabOrder, row.tabOrder);
    EXPECT_EQ(c.wordWrap, row.wordWrap);
}

INSTANTIATE_TEST_SUITE_P(Rows, ComponentTest, testing::ValuesIn(kComponents), test::RowName);

TEST(ComponentTest, EighteenInTheOrderOfCreation) {
    const auto& components = rules::Form1Components();
    ASSERT_EQ(components.size(), std::size(kComponents));
    for (std::size_t i = 0; i < components.size(); ++i)
        EXPECT_EQ(std::string(components[i].name), kComponents[i].tag) << i;
}

TEST(ComponentTest, ANameWithoutARowIsAProgrammingError) {
    EXPECT_THROW(rules::Form1Component("Timer1"), std::logic_error);
}

struct ListRow : test::Tagged {
    std::vector<std::string> items;
};

const std::vector<std::string> kSections{"32", "40", "44", "50", "60", "80", "100",
                                         "150", "175", "200", "225", "250", "275"};

const ListRow kLists[] = {
    {{"ComboBox1"}, kSections},
    {{"ComboBox2"}, kSections},
    {{"ComboBox3"}, {"500", "600"}},
    {{"ComboBox4"}, {"1.1", "1.2", "1.3", "1"}},
    {{"ComboBox5"},
     {"250", "300", "310", "350", "400", "500", "600", "700", "800", "900", "1000", "1100", "1200", "1300", "1400",
      "1500", "2000"}},
    {{"ComboBox6"}, {"15", "20", "25", "30", "35", "40", "45", "50", "55"}},
};

class ListTest : public testing::TestWithParam<ListRow> {};

TEST_P(ListTest, HoldsItsEntriesInOrder) { EXPECT_EQ(rules::Form1Component(GetParam().tag).items, GetParam().items); }

INSTANTIATE_TEST_SUITE_P(Rows, ListTest, testing::ValuesIn(kLists), test::RowName);

TEST(FormTest, CaptionPlaceAndSize) {
    const rules::FormDefinition& form = rules::Form1Definition();
    EXPECT_EQ(std::string(form.caption), "Вес обрешетки");
    EXPECT_EQ(std::string(rules::kApplicationTitle), "Вес обрешетки");
    EXPECT_EQ(form.outerPosition, (rules::Point{342, 120}));
    EXPECT_EQ(form.outerSize, (rules::Size{331, 388}));
}

// The controls cover the client area up to 281 across (the right edge of the
// boxes) and 353 down (the bottom of the site button).
TEST(FormTest, ExtentIsWhatTheControlsCover) {
    rules::Size covered;
    for (const rules::ComponentDefinition& c : rules::Form1Components()) {
        covered.width = std::max(covered.width, c.bounds.Right());
        covered.height = std::max(covered.height, c.bounds.Bottom());
    }
    EXPECT_EQ(covered, (rules::Size{281, 353}));
    EXPECT_EQ(rules::Form1Definition().extent, covered);
}

TEST(FormTest, TabOrderPutsButton1BeforeComboBox5) {
    std::vector<std::string> names;
    for (const rules::ComponentDefinition* stop : rules::Form1TabOrder())
        names.emplace_back(stop->name);
    EXPECT_EQ(names, (std::vector<std::string>{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "Button1",
                                               "ComboBox5", "Edit1", "ComboBox6", "Edit2"}));
}

TEST(FormTest, EachBoxNamedByTheLabelBesideIt) {
    std::vector<std::string> pairs;
    for (const rules::CaptionDefinition& caption : rules::Form1Captions())
        pairs.push_back(std::string(caption.box) + "=" + caption.label);
    EXPECT_EQ(pairs, (std::vector<std::string>{"ComboBox1=Label1", "ComboBox2=Label2", "ComboBox3=Label3",
                                               "ComboBox4=Label4", "ComboBox5=Label5", "Edit1=Label7",
                                               "ComboBox6=Label6", "Edit2=Label8"}));
}

struct FontRow : test::Tagged {
    FontKind kind;
    rules::FontDefinition font;
};

const FontRow kFonts[] = {
    {{"window font 11 px regular, 8 pt"}, FontKind::Window, {11, 8, false}},
    {{"label font 13 px bold, 10 pt"}, FontKind::Label, {13, 10, true}},
    {{"bold window font 11 px bold"}, FontKind::BoldWindow, {11, 8, true}},
    {{"site button font 11 px bold teal"}, FontKind::SiteButton, {11, 8, true, rules::Rgb{0, 128, 128}}},
};

class FontTest : public testing::TestWithParam<FontRow> {};

TEST_P(FontTest, HeightStyleAndColour) {
    const rules::FontDefinition font = rules::FontOf(GetParam().kind);
    EXPECT_EQ(font.pixelHeight, GetParam().font.pixelHeight);
    EXPECT_EQ(font.points, GetParam().font.points);
    EXPECT_EQ(font.bold, GetParam().font.bold);
    EXPECT_EQ(font.colour, GetParam().font.colour);
    EXPECT_EQ(std::string(font.family), "MS Sans Serif");
}

INSTANTIATE_TEST_SUITE_P(Rows, FontTest, testing::ValuesIn(kFonts), test::RowName);

TEST(FontTest, FamilyAndDesignDensity) {
    EXPECT_EQ(std::string(rules::kFontFamily), "MS Sans Serif");
    EXPECT_EQ(rules::kDesignDensity, 96);
    EXPECT_EQ(rules::kDesignTextHeight, 13);
    EXPECT_EQ(rules::kDelayMs, 500);
}

} // namespace
