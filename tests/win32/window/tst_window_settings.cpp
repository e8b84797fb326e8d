// The decimal mark of the Win32 window read again when the system says its
// settings changed (WM_SETTINGCHANGE) and when a new taskbar announces
// itself ("TaskbarCreated"). The suite changes the user's decimal symbol
// from inside its own process: wine keeps each process's regional settings
// as first read, and only the process's own change reaches them. It runs
// under LC_ALL=C, whose symbol is ".", and puts the symbol back after each
// test.

#include "boxes.h"
#include "decimal_symbol_scope.h"
#include "input.h"
#include "row_names.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Announcement { SettingChangeIntl, SettingChangeOther, TaskbarCreated };

// What the system sends every top-level window when the user's settings
// change, or when a taskbar starts.
void Announce(Announcement what) {
    DWORD_PTR result = 0;
    switch (what) {
    case Announcement::SettingChangeIntl:
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                            5000, &result);
        break;
    case Announcement::SettingChangeOther:
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0, SMTO_ABORTIFHUNG, 5000,
                            &result);
        break;
    case Announcement::TaskbarCreated:
        SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG, 5000,
                            &result);
        break;
    }
    test::Pump();
}

TEST(StartTest, UnderLcAllCThePoint) {
    const test::DecimalSymbolScope symbol;
    EXPECT_STREQ(symbol.Saved(), ".");
}

struct ChangeRow : test::Tagged {
    Announcement announcement;
    const char* symbol;     // the user's new decimal symbol
    const char* loadFactor; // typed into ComboBox4 first; "" leaves its text
    const char* g1;         // Edit1 after "Расчет", or "" when it fails
    const char* g;          // Edit2 500 ms later
    const char* failure;
};

const ChangeRow kChangeRows[] = {
    {{"intl, symbol , , Yf 1,1 -> 5,0 then 5,8"}, Announcement::SettingChangeIntl, ",", "1,1", "5,0", "5,8", ""},
    {{"TaskbarCreated, symbol , , Yf 1,1 -> 5,0 then 5,8"}, Announcement::TaskbarCreated, ",", "1,1", "5,0", "5,8",
     ""},
    {{"another setting, symbol , , Yf 1,1 -> 5,0 then 5,8"}, Announcement::SettingChangeOther, ",", "1,1", "5,0", "5,8",
     ""},
    // The texts shown are not rewritten: the "1.1" of the start is then no number.
    {{"intl, symbol , , Yf kept 1.1 -> fails"}, Announcement::SettingChangeIntl, ",", "", "", "0",
     "'1.1' is not a valid floating point value."},
    {{"TaskbarCreated, symbol , , Yf kept 1.1 -> fails"}, Announcement::TaskbarCreated, ",", "", "", "0",
     "'1.1' is not a valid floating point value."},
    // Two characters are no decimal mark of this program: the point.
    {{"intl, symbol ,, , Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, ",,", "", "5.0", "5.8", ""},
    {{"intl, symbol ,, , Yf 1,1 -> fails"}, Announcement::SettingChangeIntl, ",,", "1,1", "", "0",
     "'1,1' is not a valid floating point value."},
    // A symbol that a number reads as its own, or cannot be told from a
    // blank, is no decimal mark either: the point.
    {{"intl, symbol 5, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, "5", "", "5.0", "5.8", ""},
    {{"TaskbarCreated, symbol 5, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::TaskbarCreated, "5", "", "5.0", "5.8",
     ""},
    {{"intl, symbol 5, Yf 1.3 -> 5.9 then 6.8"}, Announcement::SettingChangeIntl, "5", "1.3", "5.9", "6.8", ""},
    {{"intl, symbol 5, Yf 151 -> 690.3 then 797.1 (151, not 1.1)"}, Announcement::SettingChangeIntl, "5", "151", "690.3", "797.1",
     ""},
    {{"intl, symbol e, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, "e", "", "5.0", "5.8", ""},
    {{"intl, symbol E, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, "E", "", "5.0", "5.8", ""},
    {{"intl, symbol -, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, "-", "", "5.0", "5.8", ""},
    {{"intl, symbol +, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, "+", "", "5.0", "5.8", ""},
    {{"intl, symbol space, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, " ", "", "5.0", "5.8",
     ""},
    {{"intl, symbol tab, Yf kept 1.1 -> 5.0 then 5.8"}, Announcement::SettingChangeIntl, "\t", "", "5.0", "5.8", ""},
};

class SettingChangeTest : public testing::TestWithParam<ChangeRow> {};

TEST_P(SettingChangeTest, TheNextCalculationUsesTheNewMark) {
    const ChangeRow& row = GetParam();
    const test::DecimalSymbolScope symbol;
    test::Win32WindowFixture fixture;
    ASSERT_EQ(fixture.Text("ComboBox4"), "1.1");
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, row.symbol));
    Announce(row.announcement);
    if (*row.loadFactor) {
        ASSERT_TRUE(fixture.TypeOver("ComboBox4", row.loadFactor));
    }
    ASSERT_EQ(fixture.Text("ComboBox4"), *row.loadFactor ? row.loadFactor : "1.1");
    test::BoxCloser closer;
    test::Click(fixture.Control("Button1"));
    if (*row.failure) {
        ASSERT_TRUE(test::PumpUntil([&] { return closer.Seen().size() == 1 && fixture.Active(); }));
        EXPECT_EQ(closer.Seen()[0].text, row.failure);
        EXPECT_EQ(fixture.Text("Edit1"), "0");
    } else {
        EXPECT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == row.g1; }));
        EXPECT_TRUE(closer.Seen().empty());
    }
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("Edit2"), row.g);
}

INSTANTIATE_TEST_SUITE_P(Announcements, SettingChangeTest, testing::ValuesIn(kChangeRows), test::RowName);

// Back and forth: each announcement reads the symbol of that moment.
TEST(SettingChangeBackTest, CommaThenThePointAgain) {
    const test::DecimalSymbolScope symbol;
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ","));
    Announce(Announcement::SettingChangeIntl);
    ASSERT_TRUE(fixture.TypeOver("ComboBox4", "1,1"));
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5,0"; }));
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, "."));
    Announce(Announcement::TaskbarCreated);
    ASSERT_TRUE(fixture.TypeOver("ComboBox4", "1.3"));
    test::Click(fixture.Control("Button1"));
    EXPECT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.9"; }));
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("Edit2"), "6.8");
}

// Nothing but an announcement reads the symbol again: a change not yet
// announced leaves the window as it was.
TEST(SettingChangeBackTest, UnannouncedChangeIsNotRead) {
    const test::DecimalSymbolScope symbol;
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ","));
    test::Click(fixture.Control("Button1"));
    EXPECT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
}

} // namespace
