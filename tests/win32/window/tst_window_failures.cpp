// Every failure of the Win32 window shown in the system's message box: its
// caption, text with its period, error icon and one OK button; the window
// disabled while it is up and usable again afterwards, whatever closed it;
// what the handler did before the failure stays; delays fire beneath it.

#include "boxes.h"
#include "calc/batten_weight.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "rules/utf16.h"
#include "win32/boxes/failure_display.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring Wide(const std::string& utf8) {
    const std::u16string text = rules::Utf16(utf8);
    return std::wstring(text.begin(), text.end());
}

struct Entry {
    const char* box;
    const char* text;
};

struct EntryRow : test::Tagged {
    std::vector<Entry> entries; // typed in this order
    char mark;
    const char* shown;
};

const EntryRow kEntryRows[] = {
    {{"empty hб"}, {{"ComboBox1", ""}}, '.', "'' is not a valid floating point value."},
    {{"hб abc"}, {{"ComboBox1", "abc"}}, '.', "'abc' is not a valid floating point value."},
    {{"hб abc and Sб xyz -> only abc"}, {{"ComboBox1", "abc"}, {"ComboBox5", "xyz"}}, '.',
     "'abc' is not a valid floating point value."},
    {{"hб abc and Sб 0 -> abc"}, {{"ComboBox1", "abc"}, {"ComboBox5", "0"}}, '.',
     "'abc' is not a valid floating point value."},
    {{"Sб 0"}, {{"ComboBox5", "0"}}, '.', "Floating point division by zero."},
    {{"hб 0 and Sб 0"}, {{"ComboBox1", "0"}, {"ComboBox5", "0"}}, '.', "Invalid floating point operation."},
    {{"p 1e309"}, {{"ComboBox3", "1e309"}}, '.', "Floating point overflow."},
    {{"load factor 1,2 under a point"}, {{"ComboBox4", "1,2"}}, '.', "'1,2' is not a valid floating point value."},
    {{"bб 100.5 under a comma"}, {{"ComboBox2", "100.5"}}, ',', "'100.5' is not a valid floating point value."},
};

class EntryFailureTest : public testing::TestWithParam<EntryRow> {};

TEST_P(EntryFailureTest, OneBoxThenTheWindowAgain) {
    const EntryRow& row = GetParam();
    test::Win32WindowFixture fixture(row.mark);
    for (const Entry& entry : row.entries)
        ASSERT_TRUE(fixture.TypeOver(entry.box, entry.text));
    std::vector<test::Win32BoxSeen> seen;
    const test::BoxWatch watch([&](HWND box) { seen.push_back(test::Look(box, fixture.Handle())); },
                               [](HWND box) { test::Answer(box, test::Win32Answer::OkClick); });
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return !seen.empty() && IsWindowEnabled(fixture.Handle()); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Вес обрешетки");
    EXPECT_EQ(seen[0].text, row.shown);
    EXPECT_TRUE(seen[0].errorIcon);
    EXPECT_EQ(seen[0].buttons, std::vector<std::string>{seen[0].okCaption}); // OK alone
    EXPECT_FALSE(seen[0].mainEnabled);
    EXPECT_EQ(fixture.Text("Edit1"), "0");
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("Edit2"), "0"); // no delay was armed
    EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == fixture.Handle(); }));
}

INSTANTIATE_TEST_SUITE_P(Rows, EntryFailureTest, testing::ValuesIn(kEntryRows), test::RowName);

struct PlaneEntryRow : test::Tagged {
    const char* box;
    const char* text;
};

// Characters at the planes' boundaries typed into a box, one UTF-16 unit
// after the other as an input method sends them: the box holds them as
// typed, with no list position, and the failure names them.
const PlaneEntryRow kPlaneEntries[] = {
    {{"hб U+FFFF"}, "ComboBox1", "\uFFFF"},
    {{"hб U+10000"}, "ComboBox1", "\U00010000"},
    {{"hб U+10FFFF"}, "ComboBox1", "\U0010FFFF"},
    {{"hб 3 U+10000 2"}, "ComboBox1", "3\U000100002"},
    {{"load factor U+FFFF U+10000 U+10FFFF"}, "ComboBox4", "\uFFFF\U00010000\U0010FFFF"},
    {{"Sб ж U+10FFFF"}, "ComboBox5", "ж\U0010FFFF"},
};

class PlaneEntryTest : public testing::TestWithParam<PlaneEntryRow> {};

TEST_P(PlaneEntryTest, HeldAsTypedAndNamedByTheFailure) {
    const PlaneEntryRow& row = GetParam();
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.TypeOver(row.box, row.text));
    EXPECT_EQ(fixture.Text(row.box), row.text);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(GetComboBoxInfo(fixture.Control(row.box), &parts));
    EXPECT_EQ(test::Marked(parts.hwndItem), std::string(row.text) + "|");
    EXPECT_EQ(SendMessageW(fixture.Control(row.box), CB_GETCURSEL, 0, 0), CB_ERR);
    test::BoxCloser closer;
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return !closer.Seen().empty() && IsWindowEnabled(fixture.Handle()); }));
    ASSERT_EQ(closer.Seen().size(), 1u);
    EXPECT_EQ(closer.Seen()[0].text, std::string("'") + row.text + "' is not a valid floating point value.");
}

INSTANTIATE_TEST_SUITE_P(Rows, PlaneEntryTest, testing::ValuesIn(kPlaneEntries), test::RowName);

struct PlaneDeleteRow : test::Tagged {
    const char* typed;
    bool home; // the caret moved to the start first
    WORD key;
    const char* left; // the box's text afterwards
};

// Backspace takes the character before the caret whole, both halves of a
// pair, and Delete the one after it; what is left names no half character.
const PlaneDeleteRow kPlaneDeletes[] = {
    {{"hб 3 U+10000 Backspace -> 3"}, "3\U00010000", false, VK_BACK, "3"},
    {{"hб U+10FFFF Backspace -> empty"}, "\U0010FFFF", false, VK_BACK, ""},
    {{"hб U+FFFF Backspace -> empty"}, "\uFFFF", false, VK_BACK, ""},
    {{"hб U+10000 U+10FFFF Backspace -> U+10000"}, "\U00010000\U0010FFFF", false, VK_BACK, "\U00010000"},
    {{"hб U+10000 3, Home Delete -> 3"}, "\U000100003", true, VK_DELETE, "3"},
    {{"hб U+10FFFF U+10000, Home Delete -> U+10000"}, "\U0010FFFF\U00010000", true, VK_DELETE, "\U00010000"},
    {{"hб U+FFFF, Home Delete -> empty"}, "\uFFFF", true, VK_DELETE, ""},
};

class PlaneDeleteTest : public testing::TestWithParam<PlaneDeleteRow> {};

TEST_P(PlaneDeleteTest, TheWholeCharacterGoes) {
    const PlaneDeleteRow& row = GetParam();
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.TypeOver("ComboBox1", row.typed));
    ASSERT_EQ(fixture.Text("ComboBox1"), row.typed);
    if (row.home)
        test::Press(VK_HOME);
    test::Press(row.key);
    EXPECT_EQ(fixture.Text("ComboBox1"), row.left);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlaneDeleteTest, testing::ValuesIn(kPlaneDeletes), test::RowName);

struct AnswerRow : test::Tagged {
    test::Win32Answer how;
};

class AnswerTest : public testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerTest, EveryWayClosesTheBoxAndGivesTheWindowBack) {
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.TypeOver("ComboBox1", "abc"));
    int shown = 0;
    const test::BoxWatch watch([&](HWND) { ++shown; }, [&](HWND box) { test::Answer(box, GetParam().how); });
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return shown == 1 && IsWindowEnabled(fixture.Handle()); }));
    EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == fixture.Handle(); }));
    // Usable at once: the next press computes.
    ASSERT_TRUE(fixture.TypeOver("ComboBox1", "32"));
    test::Click(fixture.Control("Button1"));
    EXPECT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
    EXPECT_EQ(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnswerTest,
                         testing::Values(AnswerRow{{"OK clicked"}, test::Win32Answer::OkClick},
                                         AnswerRow{{"Enter"}, test::Win32Answer::Enter},
                                         AnswerRow{{"Escape"}, test::Win32Answer::Escape},
                                         AnswerRow{{"close box"}, test::Win32Answer::CloseBox}),
                         test::RowName);

// A bad entry pressed under a running delay: the box shows, and while it is
// up g is recomputed from the text Edit1 still holds.
TEST(DelayUnderBoxTest, GIsRecomputedWhileTheBoxIsUp) {
    test::Win32WindowFixture fixture;
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
    fixture.Pass(500);
    ASSERT_TRUE(fixture.TypeOver("ComboBox6", "45")); // arms Timer1 again
    ASSERT_TRUE(fixture.TypeOver("ComboBox1", "abc"));
    std::string underBox;
    const test::BoxWatch watch({}, [&](HWND box) {
        fixture.Pass(500);
        underBox = fixture.Text("Edit2");
        test::Answer(box, test::Win32Answer::Enter);
    });
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return !underBox.empty() && IsWindowEnabled(fixture.Handle()); }));
    EXPECT_EQ(underBox, "7.1"); // 5.0 / 0.707
}

// A text in Edit1 that is no number, then an angle: one box, 500 ms later,
// and none after it until the delay is armed again.
TEST(Timer1FailureTest, OneBoxForOneArming) {
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.TypeOver("Edit1", "abc"));
    test::BoxCloser closer;
    ASSERT_TRUE(fixture.TypeOver("ComboBox6", "45"));
    fixture.Pass(499);
    EXPECT_TRUE(closer.Seen().empty());
    fixture.Pass(1);
    ASSERT_TRUE(test::PumpUntil([&] { return closer.Seen().size() == 1 && IsWindowEnabled(fixture.Handle()); }));
    EXPECT_EQ(closer.Seen()[0].text, "'abc' is not a valid floating point value.");
    fixture.Pass(2000);
    test::Pump();
    EXPECT_EQ(closer.Seen().size(), 1u);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
}

// No timer to be had: "Расчет" shows g1 and the failure, and g never comes.
TEST(RefusedTimerTest, G1ShownAndTheFailureReported) {
    test::Win32WindowFixture fixture;
    fixture.Clock().Refuse(true);
    test::BoxCloser closer;
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return closer.Seen().size() == 1 && IsWindowEnabled(fixture.Handle()); }));
    EXPECT_EQ(closer.Seen()[0].text, "Not enough timers available.");
    EXPECT_EQ(fixture.Text("Edit1"), "5.0");
    fixture.Clock().Refuse(false);
    fixture.Pass(1000);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
}

struct RefusalRow : test::Tagged {
    const char* box;
    char mark;
    const char* chosen;  // by Down, the list closed
    double cosAlpha;     // after the choice
    const char* then;    // the box after a second Down, with timers, and 500 ms
    const char* thenEdit2;
};

// No timer to be had for a change event's delay: the failure shown, what
// the handler did before the arming kept (the new cosine), and the work of
// the delay never done; the next arming, with timers again, works.
const RefusalRow kRefusalRows[] = {
    {{"angle 15 -> cosine 0.966 kept, no g; then 20 -> g 0.0"}, "ComboBox6", '.', "15", 0.966, "20", "0.0"},
    {{"load factor 1.1 under a comma -> not rewritten; then 1.2 -> 1,2"}, "ComboBox4", ',', "1.1", 0.866, "1,2",
     "0"},
};

class ChangeRefusedTimerTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(ChangeRefusedTimerTest, TheFailureAndTheWorkNotDone) {
    const RefusalRow& row = GetParam();
    test::Win32WindowFixture fixture(row.mark);
    test::BoxCloser closer;
    ASSERT_TRUE(fixture.FocusByTab(row.box));
    fixture.Clock().Refuse(true);
    test::Press(VK_DOWN);
    ASSERT_TRUE(test::PumpUntil([&] { return closer.Seen().size() == 1 && fixture.Active(); }));
    EXPECT_EQ(closer.Seen()[0].text, "Not enough timers available.");
    EXPECT_EQ(fixture.Text(row.box), row.chosen);
    EXPECT_EQ(calc::CosAlpha, row.cosAlpha);
    fixture.Clock().Refuse(false);
    fixture.Pass(1000);
    EXPECT_EQ(fixture.Text(row.box), row.chosen);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
    // The next choice arms the delay again, and its work is done.
    ASSERT_TRUE(fixture.FocusByTab(row.box));
    test::Press(VK_DOWN);
    fixture.Pass(500);
    EXPECT_EQ(closer.Seen().size(), 1u);
    EXPECT_EQ(fixture.Text("Edit2"), row.thenEdit2);
    EXPECT_EQ(fixture.Text(row.box), row.then);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChangeRefusedTimerTest, testing::ValuesIn(kRefusalRows), test::RowName);

// A delay's work that fails while a box is up shows a second box on top of
// the first, which is disabled meanwhile; closing it returns to the first.
TEST(StackedBoxTest, ASecondBoxOverTheFirst) {
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.TypeOver("Edit1", "abc"));
    ASSERT_TRUE(fixture.TypeOver("ComboBox6", "45")); // arms Timer1
    ASSERT_TRUE(fixture.TypeOver("ComboBox1", "xyz"));
    std::vector<std::string> shown;
    bool firstEnabledUnderSecond = true;
    bool mainEnabledUnderSecond = true;
    HWND first = nullptr;
    const test::BoxWatch watch([&](HWND box) { shown.push_back(test::Look(box, nullptr).text); },
                               [&](HWND box) {
                                   if (!first) {
                                       first = box;
                                       fixture.Pass(500); // Timer1: the second box, inside this one
                                   } else {
                                       firstEnabledUnderSecond = IsWindowEnabled(first) != FALSE;
                                       mainEnabledUnderSecond = IsWindowEnabled(fixture.Handle()) != FALSE;
                                   }
                                   test::Answer(box, test::Win32Answer::Enter);
                               });
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return shown.size() == 2 && !IsWindow(first) && fixture.Active(); }));
    EXPECT_EQ(shown, (std::vector<std::string>{"'xyz' is not a valid floating point value.",
                                               "'abc' is not a valid floating point value."}));
    EXPECT_FALSE(firstEnabledUnderSecond);
    EXPECT_FALSE(mainEnabledUnderSecond);
    EXPECT_TRUE(IsWindowEnabled(fixture.Handle()));
}

// Ctrl+C in the box copies it, as the system's boxes copy themselves.
TEST(CopyTest, CtrlCCopiesTheBox) {
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.TypeOver("ComboBox1", "abc"));
    std::wstring copied;
    std::string ok;
    const test::BoxWatch watch({}, [&](HWND box) {
        ok = test::Look(box, nullptr).okCaption;
        SetForegroundWindow(box);
        test::Press('C', {VK_CONTROL});
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                copied = static_cast<const wchar_t*>(GlobalLock(data));
                GlobalUnlock(data);
            }
            CloseClipboard();
        }
        test::Answer(box, test::Win32Answer::Enter);
    });
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return !copied.empty() && IsWindowEnabled(fixture.Handle()); }));
    const std::wstring divider = L"---------------------------\r\n";
    EXPECT_EQ(copied, divider + L"Вес обрешетки\r\n" + divider + L"'abc' is not a valid floating point value.\r\n" +
                          divider + Wide(ok) + L"   \r\n" + divider);
}

} // namespace
