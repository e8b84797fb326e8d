// The Win32 window as built, at 96 pixels per inch: every control's kind,
// place, size, start text and font; the lists; the window's frame, title and
// icon; the hints and the hand cursor; what FormCreate leaves; and the
// scroll bars of a window made smaller than its controls.

#include "calc/batten_weight.h"
#include "form1_table.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "rules/form_definition.h"
#include "rules/utf16.h"
#include "window_fixture.h"
#include "window_sizing.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using rules::Rect;

using test::ControlRow;
using Kind = test::ControlKind;
const auto& kControls = test::kForm1Controls;

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

// The window as built, read by every test of a suite: nothing here changes it.
class SharedWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { window = std::make_unique<test::Win32WindowFixture>(); }
    static void TearDownTestSuite() { window.reset(); }
    static std::unique_ptr<test::Win32WindowFixture> window;
};

std::unique_ptr<test::Win32WindowFixture> SharedWindow::window;

class AsBuiltTest : public SharedWindow, public testing::WithParamInterface<ControlRow> {};

TEST_P(AsBuiltTest, Kind) {
    const ControlRow& row = GetParam();
    HWND control = window->Control(row.name);
    ASSERT_NE(control, nullptr);
    const LONG_PTR style = StyleOf(control);
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_TRUE(IsWindowEnabled(control));
    EXPECT_EQ((style & WS_TABSTOP) != 0, row.tabStop);
    switch (row.kind) {
    case Kind::Label:
    case Kind::WrappingLabel:
        EXPECT_EQ(test::ClassOf(control), "Static");
        EXPECT_EQ(style & SS_TYPEMASK, row.kind == Kind::Label ? SS_LEFTNOWORDWRAP : SS_LEFT);
        EXPECT_NE(style & SS_NOPREFIX, 0);
        break;
    case Kind::ComboBox:
        EXPECT_EQ(test::ClassOf(control), "ComboBox");
        EXPECT_EQ(style & 3, CBS_DROPDOWN);
        EXPECT_EQ(style & CBS_SORT, 0);
        break;
    case Kind::Edit:
        EXPECT_EQ(test::ClassOf(control), "Edit");
        EXPECT_EQ(style & (ES_READONLY | ES_MULTILINE), 0);
        EXPECT_NE(GetWindowLongPtrW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0); // sunken
        break;
    case Kind::Button:
        EXPECT_EQ(test::ClassOf(control), "Button");
        EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON); // not the default button
        break;
    case Kind::SiteButton:
        EXPECT_EQ(test::ClassOf(control), "Button");
        EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
        EXPECT_EQ(SendMessageW(control, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON), 0);
        break;
    }
}

TEST_P(AsBuiltTest, Place) {
    const ControlRow& row = GetParam();
    HWND control = window->Control(row.name);
    const Rect at = test::BoundsInParent(control);
    if (row.kind == Kind::ComboBox) {
        // A closed drop-down box is as high as its font makes its field.
        EXPECT_EQ(at.left, row.bounds.left);
        EXPECT_EQ(at.top, row.bounds.top);
        EXPECT_EQ(at.width, row.bounds.width);
        EXPECT_EQ(at.height,
                  test::ClosedComboHeight(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0))));
    } else {
        EXPECT_EQ(at, row.bounds);
    }
}

TEST_P(AsBuiltTest, StartText) {
    const ControlRow& row = GetParam();
    EXPECT_EQ(window->Text(row.name), row.text);
}

TEST_P(AsBuiltTest, Font) {
    const ControlRow& row = GetParam();
    const LOGFONTW font = test::FontOf(window->Control(row.name));
    EXPECT_EQ(font.lfHeight, row.fontHeight);
    EXPECT_EQ(font.lfWeight, row.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_FALSE(font.lfItalic);
    EXPECT_FALSE(font.lfUnderline);
    // The Cyrillic set of the window's texts: a Western system's default set
    // holds no Cyrillic letter.
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
}

INSTANTIATE_TEST_SUITE_P(Controls, AsBuiltTest, testing::ValuesIn(test::kForm1Controls), test::RowName);

struct ListRow : test::Tagged {
    const char* name;
    std::vector<std::string> items;
};

const std::vector<std::string> kSections{"32", "40", "44", "50", "60", "80", "100",
                                         "150", "175", "200", "225", "250", "275"};

const ListRow kLists[] = {
    {{"ComboBox1 13 sections"}, "ComboBox1", kSections},
    {{"ComboBox2 13 sections"}, "ComboBox2", kSections},
    {{"ComboBox3 500 600"}, "ComboBox3", {"500", "600"}},
    {{"ComboBox4 1.1 1.2 1.3 1"}, "ComboBox4", {"1.1", "1.2", "1.3", "1"}},
    {{"ComboBox5 250 ... 2000"},
     "ComboBox5",
     {"250", "300", "310", "350", "400", "500", "600", "700", "800", "900", "1000", "1100", "1200", "1300", "1400",
      "1500", "2000"}},
    {{"ComboBox6 15 ... 55"}, "ComboBox6", {"15", "20", "25", "30", "35", "40", "45", "50", "55"}},
};

class ListTest : public SharedWindow, public testing::WithParamInterface<ListRow> {};

TEST_P(ListTest, ItemsInOrderNoneSelected) {
    const ListRow& row = GetParam();
    HWND box = window->Control(row.name);
    std::vector<std::string> items;
    const int count = int(SendMessageW(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t item[32] = {};
        SendMessageW(box, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item));
        items.push_back(rules::Utf8(std::u16string(item, item + lstrlenW(item))));
    }
    EXPECT_EQ(items, row.items);
    EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), CB_ERR);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListTest, testing::ValuesIn(kLists), test::RowName);

class FrameTest : public SharedWindow {};

TEST_F(FrameTest, OuterRectangleTitleAndIcon) {
    HWND form = window->Handle();
    RECT outer{};
    GetWindowRect(form, &outer);
    EXPECT_EQ((Rect{int(outer.left), int(outer.top), int(outer.right - outer.left), int(outer.bottom - outer.top)}),
              (Rect{342, 120, 331, 388}));
    EXPECT_EQ(test::TextOf(form), "Вес обрешетки");
    EXPECT_NE(GetClassLongPtrW(form, GCLP_HICON), 0);
    EXPECT_NE(GetClassLongPtrW(form, GCLP_HICONSM), 0);
    EXPECT_EQ(GetClassLongPtrW(form, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    const LONG_PTR style = StyleOf(form);
    for (const LONG_PTR part : {LONG_PTR(WS_CAPTION), LONG_PTR(WS_SYSMENU), LONG_PTR(WS_MINIMIZEBOX),
                                LONG_PTR(WS_MAXIMIZEBOX), LONG_PTR(WS_THICKFRAME)})
        EXPECT_EQ(style & part, part) << std::hex << part;
    // The controls fit the client area of the start size: no scroll bar.
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0);
}

TEST_F(FrameTest, HintsOnTheAngleBoxAndTheSiteButtonOnly) {
    HWND tooltip = test::TooltipOf(window->Handle());
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2500);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 0);
    HWND angle = window->Control("ComboBox6");
    HWND site = window->Control("SpeedButton1");
    bool angleHinted = false;
    bool siteHinted = false;
    for (const test::Tool& tool : test::ToolsOf(tooltip)) {
        if (tool.control == angle || IsChild(angle, tool.control)) {
            EXPECT_EQ(tool.hint, "выбрать");
            angleHinted = true;
        } else if (tool.control == site) {
            EXPECT_EQ(tool.hint, "Мой сайт");
            siteHinted = true;
        } else {
            ADD_FAILURE() << "a hint \"" << tool.hint << "\" on " << test::ClassOf(tool.control);
        }
    }
    EXPECT_TRUE(angleHinted);
    EXPECT_TRUE(siteHinted);
}

// What the screen shows of a control, once it has been painted.
COLORREF PixelAt(HWND window, POINT at) {
    ClientToScreen(window, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// The field of a combo box, or the control itself.
HWND FieldOf(HWND control) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    return test::ClassOf(control) == "ComboBox" && GetComboBoxInfo(control, &parts) ? parts.hwndItem : control;
}

struct ColourRow : test::Tagged {
    const char* name;
    int colour; // the system colour of its background
};

const ColourRow kColours[] = {
    {{"ComboBox1 clWindow"}, "ComboBox1", COLOR_WINDOW}, {{"ComboBox2 clWindow"}, "ComboBox2", COLOR_WINDOW},
    {{"ComboBox3 clWindow"}, "ComboBox3", COLOR_WINDOW}, {{"ComboBox4 clBtnFace"}, "ComboBox4", COLOR_BTNFACE},
    {{"ComboBox5 clWindow"}, "ComboBox5", COLOR_WINDOW}, {{"ComboBox6 clBtnFace"}, "ComboBox6", COLOR_BTNFACE},
    {{"Edit1 clWindow"}, "Edit1", COLOR_WINDOW},         {{"Edit2 clWindow"}, "Edit2", COLOR_WINDOW},
    {{"Label1 clBtnFace"}, "Label1", COLOR_BTNFACE},     {{"Label6 clBtnFace"}, "Label6", COLOR_BTNFACE},
};

class ColourTest : public SharedWindow, public testing::WithParamInterface<ColourRow> {};

// Read off the screen at the right end of the field (or the label's top
// right), where no text stands.
TEST_P(ColourTest, TheBackground) {
    HWND field = FieldOf(window->Control(GetParam().name));
    RECT client{};
    GetClientRect(field, &client);
    const POINT empty{client.right - 2, test::ClassOf(field) == "Static" ? 1 : client.bottom / 2};
    const COLORREF expected = GetSysColor(GetParam().colour);
    EXPECT_TRUE(test::PumpUntil([&] { return PixelAt(field, empty) == expected; }))
        << std::hex << PixelAt(field, empty) << " for " << expected;
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourTest, testing::ValuesIn(kColours), test::RowName);

TEST_F(FrameTest, TheSiteButtonsCaptionInTeal) {
    HWND site = window->Control("SpeedButton1");
    RECT face{};
    GetClientRect(site, &face);
    const auto tealPixels = [&] {
        int teal = 0;
        for (int y = 0; y < face.bottom; ++y)
            for (int x = 0; x < face.right; ++x)
                teal += PixelAt(site, {x, y}) == RGB(0, 128, 128);
        return teal;
    };
    EXPECT_TRUE(test::PumpUntil([&] { return tealPixels() > 0; }));
    EXPECT_TRUE(test::PumpUntil([&] { return PixelAt(site, {4, face.bottom / 2}) == GetSysColor(COLOR_BTNFACE); }));
}

struct OpenListRow : test::Tagged {
    const char* name;
    int count;
    int colour; // the list's background, as the box's field
};

const OpenListRow kOpenLists[] = {
    {{"ComboBox1 13 rows clWindow"}, "ComboBox1", 13, COLOR_WINDOW},
    {{"ComboBox3 2 rows clWindow"}, "ComboBox3", 2, COLOR_WINDOW},
    {{"ComboBox4 4 rows clBtnFace"}, "ComboBox4", 4, COLOR_BTNFACE},
    {{"ComboBox5 17 rows clWindow"}, "ComboBox5", 17, COLOR_WINDOW},
    {{"ComboBox6 9 rows clBtnFace"}, "ComboBox6", 9, COLOR_BTNFACE},
};

class OpenListTest : public testing::TestWithParam<OpenListRow> {};

// Below the box, as wide as it, a row of 13 pixels per entry, every entry
// shown without a scroll bar.
TEST_P(OpenListTest, WholeBelowTheBox) {
    test::Win32WindowFixture fixture;
    HWND box = fixture.Control(GetParam().name);
    ASSERT_TRUE(fixture.FocusByTab(GetParam().name));
    test::Press(VK_F4);
    ASSERT_TRUE(test::PumpUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(GetComboBoxInfo(box, &parts));
    RECT field{};
    GetWindowRect(box, &field);
    RECT list{};
    GetWindowRect(parts.hwndList, &list);
    RECT rows{};
    GetClientRect(parts.hwndList, &rows);
    EXPECT_EQ(list.left, field.left);
    EXPECT_EQ(list.top, field.bottom);
    EXPECT_EQ(list.right - list.left, field.right - field.left);
    EXPECT_EQ(SendMessageW(parts.hwndList, LB_GETITEMHEIGHT, 0, 0), 13);
    EXPECT_EQ(SendMessageW(parts.hwndList, LB_GETCOUNT, 0, 0), GetParam().count);
    EXPECT_GE(int(rows.bottom), 13 * GetParam().count);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    EXPECT_TRUE(!GetScrollBarInfo(parts.hwndList, OBJID_VSCROLL, &bar) || (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE));
    // The last row is not the one the start text highlights.
    const POINT empty{rows.right - 2, 13 * (GetParam().count - 1) + 6};
    const COLORREF expected = GetSysColor(GetParam().colour);
    EXPECT_TRUE(test::PumpUntil([&] { return PixelAt(parts.hwndList, empty) == expected; }))
        << std::hex << PixelAt(parts.hwndList, empty) << " for " << expected;
    test::Press(VK_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(Lists, OpenListTest, testing::ValuesIn(kOpenLists), test::RowName);

struct CursorRow : test::Tagged {
    const char* name;
    const wchar_t* cursor;
};

const CursorRow kCursors[] = {
    {{"Button1 hand"}, "Button1", IDC_HAND},
    {{"SpeedButton1 hand"}, "SpeedButton1", IDC_HAND},
    {{"Label1 arrow"}, "Label1", IDC_ARROW},
    {{"Label8 arrow"}, "Label8", IDC_ARROW},
    {{"ComboBox1 text beam"}, "ComboBox1", IDC_IBEAM},
    {{"Edit1 text beam"}, "Edit1", IDC_IBEAM},
};

class CursorTest : public SharedWindow, public testing::WithParamInterface<CursorRow> {};

TEST_P(CursorTest, OverTheControl) {
    const CursorRow& row = GetParam();
    HWND control = window->Control(row.name);
    RECT client{};
    GetClientRect(control, &client);
    // Within a combo box's field, not on its button.
    test::MoveTo(control, {client.right / 3, client.bottom / 2});
    const HCURSOR expected = LoadCursorW(nullptr, row.cursor);
    EXPECT_TRUE(test::PumpUntil([&] { return GetCursor() == expected; }));
}

INSTANTIATE_TEST_SUITE_P(Cursors, CursorTest, testing::ValuesIn(kCursors), test::RowName);

// A window built from a table with one row changed shows that row's face,
// font and caption colour, and its cursor: the look is the table's alone.
struct LookRow : test::Tagged {
    const char* name;
    rules::ColourKind colour;
    rules::FontKind font;
    rules::CursorKind cursor;
    int face;               // the system colour of the field's background; -1: a button's own face
    int fontHeight;         // LOGFONT height
    bool bold;
    bool teal;              // the caption in RGB 0, 128, 128
    const wchar_t* pointer; // the cursor over it
};

const LookRow kLooks[] = {
    {{"ComboBox1 clWindow -> clBtnFace"}, "ComboBox1", rules::ColourKind::clBtnFace, rules::FontKind::Window,
     rules::CursorKind::Default, COLOR_BTNFACE, -11, false, false, IDC_IBEAM},
    {{"ComboBox4 clBtnFace -> clWindow"}, "ComboBox4", rules::ColourKind::clWindow, rules::FontKind::Window,
     rules::CursorKind::Default, COLOR_WINDOW, -11, false, false, IDC_IBEAM},
    {{"Button1 hand -> arrow"}, "Button1", rules::ColourKind::Parent, rules::FontKind::BoldWindow,
     rules::CursorKind::Default, -1, -11, true, false, IDC_ARROW},
    {{"Edit1 arrow -> hand, bold window font -> site button font"}, "Edit1", rules::ColourKind::clWindow,
     rules::FontKind::SiteButton, rules::CursorKind::HandPoint, COLOR_WINDOW, -11, true, true, IDC_HAND},
    {{"Label2 label font -> window font"}, "Label2", rules::ColourKind::Parent, rules::FontKind::Window,
     rules::CursorKind::Default, COLOR_BTNFACE, -11, false, false, IDC_ARROW},
    {{"SpeedButton1 site button font -> label font, hand -> arrow"}, "SpeedButton1", rules::ColourKind::Parent,
     rules::FontKind::Label, rules::CursorKind::Default, -1, -13, true, false, IDC_ARROW},
};

class LookTest : public testing::TestWithParam<LookRow> {};

TEST_P(LookTest, FollowsTheTable) {
    const LookRow& look = GetParam();
    std::vector<rules::ComponentDefinition> table = rules::Form1Components();
    for (rules::ComponentDefinition& row : table) {
        if (std::string_view(row.name) != look.name)
            continue;
        row.colour = look.colour;
        row.font = look.font;
        row.cursor = look.cursor;
    }
    test::Win32WindowFixture fixture('.', table);
    HWND control = fixture.Control(look.name);
    ASSERT_NE(control, nullptr);

    const LOGFONTW font = test::FontOf(control);
    EXPECT_EQ(font.lfHeight, look.fontHeight);
    EXPECT_EQ(font.lfWeight >= FW_BOLD, look.bold);

    HWND field = FieldOf(control);
    RECT client{};
    GetClientRect(field, &client);
    if (look.face >= 0) {
        const POINT empty{client.right - 2, test::ClassOf(field) == "Static" ? 1 : client.bottom / 2};
        const COLORREF expected = GetSysColor(look.face);
        EXPECT_TRUE(test::PumpUntil([&] { return PixelAt(field, empty) == expected; }))
            << std::hex << PixelAt(field, empty) << " for " << expected;
    }
    // The caption's colour, read off the screen; the face has been painted
    // by now (a first tab stop's text is shown selected, in the selection's
    // colours, so only the teal is looked for).
    const auto tealPixels = [&] {
        POINT origin{0, 0};
        ClientToScreen(field, &origin);
        HDC screen = GetDC(nullptr);
        int count = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                count += GetPixel(screen, origin.x + x, origin.y + y) == RGB(0, 128, 128);
        ReleaseDC(nullptr, screen);
        return count;
    };
    if (look.teal)
        EXPECT_TRUE(test::PumpUntil([&] { return tealPixels() > 0; }));
    else
        EXPECT_EQ(tealPixels(), 0);

    RECT bounds{};
    GetClientRect(control, &bounds);
    test::MoveTo(control, {bounds.right / 3, bounds.bottom / 2});
    const HCURSOR expected = LoadCursorW(nullptr, look.pointer);
    EXPECT_TRUE(test::PumpUntil([&] { return GetCursor() == expected; }));
    test::MoveTo(fixture.Handle(), {4, 4});
}

INSTANTIATE_TEST_SUITE_P(Rows, LookTest, testing::ValuesIn(kLooks), test::RowName);

struct TipRow : test::Tagged {
    const char* name;
    const char* hint;
};

class TipTest : public testing::TestWithParam<TipRow> {};

// Real time: the tooltip shows once the pointer has rested on the control.
TEST_P(TipTest, ShownWhereThePointerRests) {
    const TipRow& row = GetParam();
    test::Win32WindowFixture fixture;
    HWND tooltip = test::TooltipOf(fixture.Handle());
    ASSERT_NE(tooltip, nullptr);
    HWND control = fixture.Control(row.name);
    RECT client{};
    GetClientRect(control, &client);
    test::MoveTo(control, {client.right / 3, client.bottom / 2});
    ASSERT_TRUE(test::PumpUntil([&] { return IsWindowVisible(tooltip) != FALSE; }));
    EXPECT_EQ(test::ShownTip(tooltip), row.hint);
    // Out of the way of the next window.
    test::MoveTo(fixture.Handle(), {4, 4});
}

INSTANTIATE_TEST_SUITE_P(Tips, TipTest,
                         testing::Values(TipRow{{"ComboBox6 выбрать"}, "ComboBox6", "выбрать"},
                                         TipRow{{"SpeedButton1 Мой сайт"}, "SpeedButton1", "Мой сайт"}),
                         test::RowName);

struct MarkRow : test::Tagged {
    char mark;
    const char* loadFactor;
};

class FormCreateTest : public testing::TestWithParam<MarkRow> {};

TEST_P(FormCreateTest, LoadFactorInTheLocalesFormAndTheCosineOf30) {
    test::Win32WindowFixture fixture(GetParam().mark);
    EXPECT_EQ(fixture.Text("ComboBox4"), GetParam().loadFactor);
    EXPECT_EQ(calc::CosAlpha, 0.866);
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6"})
        EXPECT_EQ(SendMessageW(fixture.Control(box), CB_GETCURSEL, 0, 0), CB_ERR) << box;
    EXPECT_EQ(fixture.Form().ComboBox4->ItemIndex(), -1);
    EXPECT_EQ(fixture.Form().ComboBox6->ItemIndex(), -1);
    EXPECT_FALSE(fixture.Form().Timer1->Enabled());
    EXPECT_FALSE(fixture.Form().Timer2->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Marks, FormCreateTest,
                         testing::Values(MarkRow{{"point 1.1"}, '.', "1.1"}, MarkRow{{"comma 1,1"}, ',', "1,1"}),
                         test::RowName);

// Every control at its place of the table, moved by the scrolled amounts.
void ExpectControlsAt(test::Win32WindowFixture& fixture, int dx, int dy) {
    for (const ControlRow& row : kControls) {
        const Rect at = test::BoundsInParent(fixture.Control(row.name));
        EXPECT_EQ(at.left, row.bounds.left - dx) << row.name;
        EXPECT_EQ(at.top, row.bounds.top - dy) << row.name;
        EXPECT_EQ(at.width, row.bounds.width) << row.name;
        if (row.kind != Kind::ComboBox) {
            EXPECT_EQ(at.height, row.bounds.height) << row.name;
        }
    }
}

struct ScrollRow : test::Tagged {
    int width;
    int height;
    bool horizontal;
    bool vertical;
};

// The controls cover 281 x 353 of the client area; a bar takes room from the
// other direction.
const ScrollRow kScrollRows[] = {
    {{"client 400x300 -> vertical"}, 400, 300, false, true},
    {{"client 250x500 -> horizontal"}, 250, 500, true, false},
    {{"client 250x300 -> both"}, 250, 300, true, true},
    {{"client 281x353 -> none"}, 281, 353, false, false},
    {{"client 280x353 -> horizontal, and its height brings vertical"}, 280, 353, true, true},
    {{"client 281x352 -> vertical, and its width brings horizontal"}, 281, 352, true, true},
    {{"client 600x500 -> none"}, 600, 500, false, false},
};

class ScrollBarTest : public testing::TestWithParam<ScrollRow> {};

TEST_P(ScrollBarTest, WhereTheControlsDoNotFitAndNothingMoves) {
    const ScrollRow& row = GetParam();
    test::Win32WindowFixture fixture;
    HWND form = fixture.Handle();
    test::SizeClient(form, {row.width, row.height});
    EXPECT_EQ(test::ScrollBarShown(form, OBJID_HSCROLL), row.horizontal);
    EXPECT_EQ(test::ScrollBarShown(form, OBJID_VSCROLL), row.vertical);
    RECT client{};
    GetClientRect(form, &client);
    struct Range {
        int bar;
        LONG object;
        int extent;
        int page;
    };
    for (const Range& range : {Range{SB_HORZ, OBJID_HSCROLL, 281, int(client.right)},
                               Range{SB_VERT, OBJID_VSCROLL, 353, int(client.bottom)}}) {
        if (!test::ScrollBarShown(form, range.object))
            continue;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(form, range.bar, &info));
        EXPECT_EQ(info.nMax + 1 - info.nMin, range.extent);
        EXPECT_EQ(int(info.nPage), range.page);
        EXPECT_EQ(info.nPos, 0);
    }
    ExpectControlsAt(fixture, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScrollBarTest, testing::ValuesIn(kScrollRows), test::RowName);

int Position(HWND form, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(form, bar, &info);
    return info.nPos;
}

// A click on a bar's far arrow, as the user makes it. (The arrow's size is
// the system's metric: wine reports no useful dxyLineButton.)
void ClickFarArrow(HWND form, LONG object) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(form, object, &bar);
    const RECT& r = bar.rcScrollBar;
    POINT at = object == OBJID_VSCROLL ? POINT{(r.left + r.right) / 2, r.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2}
                                       : POINT{r.right - GetSystemMetrics(SM_CXHSCROLL) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(form, &at);
    test::Click(form, at);
}

TEST(ScrollingTest, MovesEveryControlTogetherAndBackWhenTheWindowGrows) {
    test::Win32WindowFixture fixture;
    HWND form = fixture.Handle();
    test::SizeClient(form, {250, 300});
    ClickFarArrow(form, OBJID_VSCROLL);
    ASSERT_TRUE(test::PumpUntil([&] { return Position(form, SB_VERT) > 0; }));
    ClickFarArrow(form, OBJID_HSCROLL);
    ASSERT_TRUE(test::PumpUntil([&] { return Position(form, SB_HORZ) > 0; }));
    ExpectControlsAt(fixture, Position(form, SB_HORZ), Position(form, SB_VERT));
    // Large enough again: the bars go, and the controls are back in place.
    test::SizeClient(form, {400, 400});
    EXPECT_FALSE(test::ScrollBarShown(form, OBJID_HSCROLL));
    EXPECT_FALSE(test::ScrollBarShown(form, OBJID_VSCROLL));
    ExpectControlsAt(fixture, 0, 0);
}

} // namespace
