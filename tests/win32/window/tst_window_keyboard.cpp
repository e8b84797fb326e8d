// The Win32 window from the keyboard: the first focus, the tab order both
// ways with the site button never in it, the keys that press "Расчет" and
// those that press nothing, the text selected whole in a box the keyboard
// focuses, and the focus given back to the control that had it after
// another window or a failure box was active.

#include "boxes.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "rules/utf16.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tab stops in their tab order.
const char* const kTabOrder[] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "Button1",
                                 "ComboBox5", "Edit1",     "ComboBox6", "Edit2"};
constexpr int kStops = int(std::size(kTabOrder));

// The name of the control that has the focus, "" when none of the window has.
std::string FocusedName(test::Win32WindowFixture& fixture) {
    for (const char* name : kTabOrder)
        if (test::Focused(fixture.Control(name)))
            return name;
    for (const char* name : {"SpeedButton1", "Label1", "Label8"})
        if (test::Focused(fixture.Control(name)))
            return name;
    return "";
}

TEST(FirstFocusTest, InComboBox1WithItsTextSelected) {
    test::Win32WindowFixture fixture;
    EXPECT_EQ(FocusedName(fixture), "ComboBox1");
    EXPECT_EQ(test::Marked(fixture.Form().ComboBox1->EditHandle()), "[32]");
}

struct TabRow : test::Tagged {
    int from; // its place in the tab order
    bool back;
    const char* to;
};

const TabRow kTabRows[] = {
    {{"ComboBox1 Tab -> ComboBox2"}, 0, false, "ComboBox2"},
    {{"ComboBox2 Tab -> ComboBox3"}, 1, false, "ComboBox3"},
    {{"ComboBox3 Tab -> ComboBox4"}, 2, false, "ComboBox4"},
    {{"ComboBox4 Tab -> Button1"}, 3, false, "Button1"},
    {{"Button1 Tab -> ComboBox5"}, 4, false, "ComboBox5"},
    {{"ComboBox5 Tab -> Edit1"}, 5, false, "Edit1"},
    {{"Edit1 Tab -> ComboBox6"}, 6, false, "ComboBox6"},
    {{"ComboBox6 Tab -> Edit2"}, 7, false, "Edit2"},
    {{"Edit2 Tab -> ComboBox1"}, 8, false, "ComboBox1"},
    {{"ComboBox1 Shift+Tab -> Edit2"}, 0, true, "Edit2"},
    {{"Edit2 Shift+Tab -> ComboBox6"}, 8, true, "ComboBox6"},
    {{"ComboBox6 Shift+Tab -> Edit1"}, 7, true, "Edit1"},
    {{"Edit1 Shift+Tab -> ComboBox5"}, 6, true, "ComboBox5"},
    {{"ComboBox5 Shift+Tab -> Button1"}, 5, true, "Button1"},
    {{"Button1 Shift+Tab -> ComboBox4"}, 4, true, "ComboBox4"},
    {{"ComboBox4 Shift+Tab -> ComboBox3"}, 3, true, "ComboBox3"},
    {{"ComboBox3 Shift+Tab -> ComboBox2"}, 2, true, "ComboBox2"},
    {{"ComboBox2 Shift+Tab -> ComboBox1"}, 1, true, "ComboBox1"},
};

class TabOrderTest : public testing::TestWithParam<TabRow> {};

TEST_P(TabOrderTest, OneStep) {
    const TabRow& row = GetParam();
    test::Win32WindowFixture fixture;
    for (int i = 0; i < row.from; ++i)
        test::Press(VK_TAB);
    ASSERT_EQ(FocusedName(fixture), kTabOrder[row.from]);
    if (row.back)
        test::Press(VK_TAB, {VK_SHIFT});
    else
        test::Press(VK_TAB);
    EXPECT_EQ(FocusedName(fixture), row.to);
}

INSTANTIATE_TEST_SUITE_P(Steps, TabOrderTest, testing::ValuesIn(kTabRows), test::RowName);

struct RoundRow : test::Tagged {
    bool back;
};

class TabRoundTest : public testing::TestWithParam<RoundRow> {};

// Two whole rounds: every stop in its order, and never the site button.
TEST_P(TabRoundTest, EveryStopAndNeverTheSiteButton) {
    test::Win32WindowFixture fixture;
    std::vector<std::string> seen;
    for (int i = 1; i <= 2 * kStops; ++i) {
        if (GetParam().back)
            test::Press(VK_TAB, {VK_SHIFT});
        else
            test::Press(VK_TAB);
        seen.push_back(FocusedName(fixture));
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 2 * kStops; ++i)
        expected.push_back(kTabOrder[((GetParam().back ? -i : i) % kStops + kStops) % kStops]);
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Rounds, TabRoundTest,
                         testing::Values(RoundRow{{"Tab"}, false}, RoundRow{{"Shift+Tab"}, true}), test::RowName);

TEST(SiteButtonFocusTest, AClickLeavesTheFocusWhereItWas) {
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.FocusByTab("Edit1"));
    HWND site = fixture.Control("SpeedButton1");
    RECT face{};
    GetClientRect(site, &face);
    // Pressed and moved off before the release: no click, so no greeting.
    test::MouseDown(site, {face.right / 2, face.bottom / 2});
    EXPECT_EQ(GetCapture(), site);
    test::MoveTo(site, {face.right / 2, face.bottom + 40});
    test::MouseUp(site, {face.right / 2, face.bottom + 40});
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(FocusedName(fixture), "Edit1");
}

struct PressRow : test::Tagged {
    WORD key;
    bool byMouse; // Button1 focused by a press moved off it, not by Tab
};

const PressRow kPressRows[] = {
    {{"Button1 by Tab, Enter"}, VK_RETURN, false},
    {{"Button1 by Tab, Space"}, VK_SPACE, false},
    {{"Button1 by the mouse, Enter"}, VK_RETURN, true},
    {{"Button1 by the mouse, Space"}, VK_SPACE, true},
};

class ButtonKeyTest : public testing::TestWithParam<PressRow> {};

TEST_P(ButtonKeyTest, PressesIt) {
    const PressRow& row = GetParam();
    test::Win32WindowFixture fixture;
    HWND button = fixture.Control("Button1");
    if (row.byMouse) {
        RECT face{};
        GetClientRect(button, &face);
        test::MouseDown(button, {face.right / 2, face.bottom / 2});
        test::MoveTo(button, {face.right / 2, face.bottom + 30});
        test::MouseUp(button, {face.right / 2, face.bottom + 30});
        ASSERT_EQ(FocusedName(fixture), "Button1");
        ASSERT_EQ(fixture.Text("Edit1"), "0"); // no click yet
    } else {
        ASSERT_TRUE(fixture.FocusByTab("Button1"));
    }
    test::Press(row.key);
    EXPECT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest, testing::ValuesIn(kPressRows), test::RowName);

struct NoPressRow : test::Tagged {
    const char* name;
    WORD key;
    bool listOpen;
};

const NoPressRow kNoPressRows[] = {
    {{"ComboBox1 Enter"}, "ComboBox1", VK_RETURN, false},
    {{"ComboBox2 Enter"}, "ComboBox2", VK_RETURN, false},
    {{"ComboBox3 Enter"}, "ComboBox3", VK_RETURN, false},
    {{"ComboBox4 Enter"}, "ComboBox4", VK_RETURN, false},
    {{"ComboBox5 Enter"}, "ComboBox5", VK_RETURN, false},
    {{"ComboBox6 Enter"}, "ComboBox6", VK_RETURN, false},
    {{"ComboBox6 list open, Enter"}, "ComboBox6", VK_RETURN, true},
    {{"Edit1 Enter"}, "Edit1", VK_RETURN, false},
    {{"Edit2 Enter"}, "Edit2", VK_RETURN, false},
    {{"ComboBox1 Esc"}, "ComboBox1", VK_ESCAPE, false},
    {{"ComboBox5 list open, Esc"}, "ComboBox5", VK_ESCAPE, true},
    {{"Edit1 Esc"}, "Edit1", VK_ESCAPE, false},
    {{"Edit2 Esc"}, "Edit2", VK_ESCAPE, false},
    {{"Button1 Esc"}, "Button1", VK_ESCAPE, false},
};

class NoPressTest : public testing::TestWithParam<NoPressRow> {};

// The key, then Tab: once the Tab has moved the focus the key has been
// handled, and nothing was pressed, nothing closed and no box came up.
TEST_P(NoPressTest, NothingIsPressed) {
    const NoPressRow& row = GetParam();
    test::Win32WindowFixture fixture;
    test::BoxCloser closer;
    ASSERT_TRUE(fixture.FocusByTab(row.name));
    HWND control = fixture.Control(row.name);
    if (row.listOpen) {
        test::Press(VK_F4);
        ASSERT_TRUE(test::PumpUntil([&] { return SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    }
    test::Press(row.key);
    if (row.listOpen) {
        EXPECT_TRUE(test::PumpUntil([&] { return SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    }
    test::Press(VK_TAB);
    ASSERT_TRUE(test::PumpUntil([&] { return !test::Focused(control); }));
    EXPECT_TRUE(IsWindowVisible(fixture.Handle()));
    EXPECT_EQ(fixture.Text("Edit1"), "0");
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
    EXPECT_TRUE(closer.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, NoPressTest, testing::ValuesIn(kNoPressRows), test::RowName);

struct SelectRow : test::Tagged {
    const char* name;
    const char* typed; // typed into it first, then the caret moved to the end
    bool back;         // reached again by Shift+Tab rather than by Tab
    const char* marked;
};

// Each box is focused by the keyboard once, typed into, left, and focused
// again: the whole text is selected each time.
const SelectRow kSelectRows[] = {
    {{"Edit1 12.5, Tab -> [12.5]"}, "Edit1", "12.5", false, "[12.5]"},
    {{"Edit1 12.5, Shift+Tab -> [12.5]"}, "Edit1", "12.5", true, "[12.5]"},
    {{"Edit2 7, Tab -> [7]"}, "Edit2", "7", false, "[7]"},
    {{"ComboBox2 abc, Tab -> [abc]"}, "ComboBox2", "abc", false, "[abc]"},
    {{"ComboBox5 abc, Shift+Tab -> [abc]"}, "ComboBox5", "abc", true, "[abc]"},
    {{"ComboBox3 End, Tab -> [500]"}, "ComboBox3", "", false, "[500]"},
};

class SelectAllTest : public testing::TestWithParam<SelectRow> {};

TEST_P(SelectAllTest, OnEveryFocusByTheKeyboard) {
    const SelectRow& row = GetParam();
    test::Win32WindowFixture fixture;
    HWND control = fixture.Control(row.name);
    HWND field = test::ClassOf(control) == "ComboBox" ? FindWindowExW(control, nullptr, L"Edit", nullptr) : control;
    ASSERT_TRUE(fixture.FocusByTab(row.name));
    if (*row.typed)
        test::Type(rules::Utf16(row.typed));
    test::Press(VK_END);
    ASSERT_NE(test::Marked(field).front(), '[');
    if (row.back) {
        test::Press(VK_TAB);
        test::Press(VK_TAB, {VK_SHIFT});
    } else {
        ASSERT_TRUE(fixture.FocusByTab(row.name));
    }
    ASSERT_TRUE(test::Focused(control));
    EXPECT_EQ(test::Marked(field), row.marked);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SelectAllTest, testing::ValuesIn(kSelectRows), test::RowName);

struct ClickRow : test::Tagged {
    const char* name;
};

class ClickedIntoTest : public testing::TestWithParam<ClickRow> {};

// A click gives the focus and leaves the caret where it falls, nothing selected.
TEST_P(ClickedIntoTest, NothingSelected) {
    test::Win32WindowFixture fixture;
    HWND control = fixture.Control(GetParam().name);
    HWND field = test::ClassOf(control) == "ComboBox" ? FindWindowExW(control, nullptr, L"Edit", nullptr) : control;
    ASSERT_TRUE(fixture.TypeOver(GetParam().name, "12345"));
    ASSERT_TRUE(fixture.FocusByTab("Edit2"));
    RECT face{};
    GetClientRect(field, &face);
    test::Click(field, {face.right - 3, face.bottom / 2});
    ASSERT_TRUE(test::Focused(control));
    EXPECT_EQ(test::Marked(field), "12345|");
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClickedIntoTest,
                         testing::Values(ClickRow{{"Edit1"}, "Edit1"}, ClickRow{{"ComboBox2"}, "ComboBox2"}),
                         test::RowName);

// A top-level window of the test's own, as another program's would be: a
// captioned box with a field, shown and activated as it is made (SW_SHOW).
//
//   Active()  -> it is the foreground window and its field has the focus
//   Settled() -> no activation is still to come to it from elsewhere
//
// On Windows the activation by ShowWindow is the only one: settled at once.
// Under wine the box is also an X window (the "__wine_x11_whole_window"
// property that wine puts on it names it), which the X window manager maps
// and then focuses in its own time, a moment after ShowWindow has activated
// it, longer under load. Wine 8 makes the window the foreground window
// whenever that focus (WM_TAKE_FOCUS) comes, also when a click has
// activated another window in between: a click sent with SendInput stays
// inside wine and never reaches the X server, so the manager knows nothing
// of it. A click elsewhere before the manager's focus would be undone by it.
// Wine hands the manager's focus to the window as a WM_MOUSEACTIVATE for a
// press outside its client area that never happened (wine 8: on its menu,
// HTMENU, which the box has not; older wine: HTCAPTION). Every click here is
// on the box's field, inside its client area, so such a message tells that
// the manager is done with the box.
class OtherWindow {
public:
    OtherWindow() {
        // DLGTEMPLATE: a captioned popup at 20, 20 of 120 x 40 dialog units
        // with one EDIT; no menu, the dialog class, the title "other".
        std::vector<WORD> words;
        const auto dword = [&](DWORD value) {
            words.push_back(LOWORD(value));
            words.push_back(HIWORD(value));
        };
        dword(WS_POPUP | WS_CAPTION | WS_SYSMENU);
        dword(0);
        words.insert(words.end(), {1, 20, 20, 120, 40, 0, 0});
        for (const wchar_t c : std::wstring(L"other"))
            words.push_back(WORD(c));
        words.push_back(0);
        if (words.size() % 2 != 0)
            words.push_back(0);
        dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
        dword(0);
        words.insert(words.end(), {8, 8, 100, 14, 1, 0xFFFF, 0x0081, 0, 0});
        window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), nullptr, &Proc,
                                             reinterpret_cast<LPARAM>(this));
        ShowWindow(window_, SW_SHOW);
        hasXWindow_ = GetPropW(window_, L"__wine_x11_whole_window") != nullptr;
    }
    ~OtherWindow() { Close(); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    HWND Handle() const { return window_; }
    bool Active() const {
        return window_ && GetForegroundWindow() == window_ && GetFocus() == GetDlgItem(window_, 1);
    }
    bool Settled() const { return !hasXWindow_ || focusedByManager_; }
    void Close() {
        if (window_)
            DestroyWindow(window_);
        window_ = nullptr;
    }

private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(dialog, DWLP_USER, LONG_PTR(lParam));
        auto* self = reinterpret_cast<OtherWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (self && message == WM_MOUSEACTIVATE)
            self->OnMouseActivate(LOWORD(lParam));
        return FALSE; // the dialog's own handling; no focus set on WM_INITDIALOG
    }
    void OnMouseActivate(WORD hitTest) {
        if (hitTest != HTCLIENT)
            focusedByManager_ = true;
    }

    HWND window_ = nullptr;
    bool hasXWindow_ = false;
    bool focusedByManager_ = false;
};

enum class Back { ClickOnTheFace, OtherClosed };

struct BackRow : test::Tagged {
    const char* name;
    Back back;
};

const BackRow kBackRows[] = {
    {{"ComboBox3, another window, then the window's face clicked"}, "ComboBox3", Back::ClickOnTheFace},
    {{"Button1, another window, then the window's face clicked"}, "Button1", Back::ClickOnTheFace},
    {{"Edit2, another window, then the window's face clicked"}, "Edit2", Back::ClickOnTheFace},
    {{"ComboBox6, another window, then closed"}, "ComboBox6", Back::OtherClosed},
    {{"Edit1, another window, then closed"}, "Edit1", Back::OtherClosed},
};

class FocusBackTest : public testing::TestWithParam<BackRow> {};

TEST_P(FocusBackTest, AfterAnotherWindowWasActive) {
    const BackRow& row = GetParam();
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.FocusByTab(row.name));
    OtherWindow other;
    ASSERT_TRUE(test::PumpUntil([&] { return other.Active() && other.Settled(); }));
    test::Click(GetDlgItem(other.Handle(), 1));
    ASSERT_TRUE(test::PumpUntil([&] { return other.Active(); }));
    EXPECT_FALSE(test::Focused(fixture.Control(row.name)));
    if (row.back == Back::ClickOnTheFace)
        test::Click(fixture.Handle(), {300, 8}); // right of the boxes, above the button
    else
        other.Close();
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Active(); }));
    EXPECT_EQ(FocusedName(fixture), row.name);
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusBackTest, testing::ValuesIn(kBackRows), test::RowName);

enum class Failing { EnterOnButton1, ClickOnButton1, DelayUnderAngleBox, DelayUnderEdit1 };

struct BoxRow : test::Tagged {
    Failing how;
    const char* focused;
};

const BoxRow kBoxRows[] = {
    {{"hб abc, Enter on Button1 -> Button1"}, Failing::EnterOnButton1, "Button1"},
    {{"hб abc, Button1 clicked -> Button1"}, Failing::ClickOnButton1, "Button1"},
    {{"Edit1 abc, angle 40 typed, its delay -> ComboBox6"}, Failing::DelayUnderAngleBox, "ComboBox6"},
    {{"Edit1 abc, angle chosen, back in Edit1, the delay -> Edit1"}, Failing::DelayUnderEdit1, "Edit1"},
};

class FocusAfterBoxTest : public testing::TestWithParam<BoxRow> {};

TEST_P(FocusAfterBoxTest, BackOnTheControlThatHadIt) {
    const BoxRow& row = GetParam();
    test::Win32WindowFixture fixture;
    test::BoxCloser closer;
    switch (row.how) {
    case Failing::EnterOnButton1:
        ASSERT_TRUE(fixture.TypeOver("ComboBox1", "abc"));
        ASSERT_TRUE(fixture.FocusByTab("Button1"));
        test::Press(VK_RETURN);
        break;
    case Failing::ClickOnButton1:
        ASSERT_TRUE(fixture.TypeOver("ComboBox1", "abc"));
        test::Click(fixture.Control("Button1"));
        break;
    case Failing::DelayUnderAngleBox:
        ASSERT_TRUE(fixture.TypeOver("Edit1", "abc"));
        ASSERT_TRUE(fixture.TypeOver("ComboBox6", "4"));
        fixture.Pass(500);
        break;
    case Failing::DelayUnderEdit1:
        ASSERT_TRUE(fixture.TypeOver("Edit1", "abc"));
        ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
        test::Press(VK_DOWN);
        test::Press(VK_TAB, {VK_SHIFT});
        ASSERT_EQ(FocusedName(fixture), "Edit1");
        fixture.Pass(500);
        break;
    }
    ASSERT_TRUE(test::PumpUntil([&] { return closer.Seen().size() == 1 && fixture.Active(); }));
    EXPECT_EQ(closer.Seen()[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(FocusedName(fixture), row.focused);
}

INSTANTIATE_TEST_SUITE_P(Failures, FocusAfterBoxTest, testing::ValuesIn(kBoxRows), test::RowName);

} // namespace
