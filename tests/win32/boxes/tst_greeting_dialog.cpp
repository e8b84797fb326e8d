// The greeting of the site button as shown over the Win32 window: its
// caption, its one line and its one "OK", no icon, a fixed frame with a
// close box only, laid out in dialog units of the system's message font,
// in the middle of the monitor; every way of closing it, its copy on
// Ctrl+C, and the window given back afterwards.

#include "boxes.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "rules/utf16.h"
#include "win32/boxes/greeting_dialog.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using rules::Rect;

// What the greeting is laid out from: its font's dialog units.
struct Units {
    double horizontal; // a quarter of the average width of "A".."Z", "a".."z"
    double vertical;   // an eighth of the font's height
    int lineHeight;
    int okWidth;       // the caption "OK"
    SIZE text;         // the greeting's text, wrapped within half the screen
};

Units UnitsOf(HWND box) {
    HWND text = GetDlgItem(box, test::kGreetingTextId);
    HDC dc = GetDC(box);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE lettersSize{};
    GetTextExtentPoint32W(dc, letters, 52, &lettersSize);
    SIZE ok{};
    GetTextExtentPoint32W(dc, L"OK", 2, &ok);
    const std::wstring greeting = L"Приглашаю к себе.";
    RECT wrapped{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
    DrawTextW(dc, greeting.c_str(), int(greeting.size()), &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(box, dc);
    return {lettersSize.cx / 52.0 / 4.0, metrics.tmHeight / 8.0, int(metrics.tmHeight), int(ok.cx),
            {wrapped.right, wrapped.bottom}};
}

int Round(double pixels) { return int(std::floor(pixels + 0.5)); }

// The greeting shown over the window, looked at while it is up by `look`,
// then answered.
void WithGreeting(test::Win32WindowFixture& fixture, const std::function<void(HWND box)>& look,
                  test::Win32Answer answer = test::Win32Answer::OkClick) {
    int shown = 0;
    const test::BoxWatch watch([&](HWND) { ++shown; },
                               [&](HWND box) {
                                   look(box);
                                   test::Answer(box, answer);
                               });
    win32::ShowGreeting(fixture.Handle());
    EXPECT_EQ(shown, 1);
}

TEST(GreetingTest, CaptionOneLineOneOkNoIcon) {
    test::Win32WindowFixture fixture;
    test::Win32BoxSeen seen;
    LONG_PTR style = 0;
    HWND focus = nullptr;
    WithGreeting(fixture, [&](HWND box) {
        seen = test::Look(box, fixture.Handle());
        style = GetWindowLongPtrW(box, GWL_STYLE);
        focus = GetFocus();
        EXPECT_EQ(GetWindowLongPtrW(GetDlgItem(box, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(focus, GetDlgItem(box, IDOK));
        EXPECT_EQ(test::BoundsInParent(GetDlgItem(box, test::kGreetingTextId)).height, UnitsOf(box).lineHeight);
    });
    EXPECT_EQ(seen.caption, "Вес обрешетки");
    EXPECT_EQ(seen.text, "Приглашаю к себе.");
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(seen.errorIcon);
    EXPECT_TRUE(seen.enabled);
    EXPECT_FALSE(seen.mainEnabled);
    // A fixed frame with a close box only.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
}

TEST(GreetingTest, TheSystemsMessageFont) {
    test::Win32WindowFixture fixture;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LOGFONTW text{};
    LOGFONTW ok{};
    WithGreeting(fixture, [&](HWND box) {
        text = test::FontOf(GetDlgItem(box, test::kGreetingTextId));
        ok = test::FontOf(GetDlgItem(box, IDOK));
    });
    EXPECT_STREQ(text.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(text.lfHeight, metrics.lfMessageFont.lfHeight);
    EXPECT_STREQ(ok.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(ok.lfHeight, metrics.lfMessageFont.lfHeight);
}

// Margins of 8 and 8 units, the text at the top left, a gap of 10 units,
// the button 50 x 14 units (or its caption and 8 pixels), centred, and the
// client area just around them.
TEST(GreetingTest, LaidOutInDialogUnitsOfItsFont) {
    test::Win32WindowFixture fixture;
    Units units{};
    Rect text{};
    Rect ok{};
    RECT client{};
    WithGreeting(fixture, [&](HWND box) {
        units = UnitsOf(box);
        text = test::BoundsInParent(GetDlgItem(box, test::kGreetingTextId));
        ok = test::BoundsInParent(GetDlgItem(box, IDOK));
        GetClientRect(box, &client);
    });
    const int marginX = Round(8 * units.horizontal);
    const int marginY = Round(8 * units.vertical);
    const int buttonWidth = std::max(Round(50 * units.horizontal), units.okWidth + 8);
    EXPECT_EQ(text, (Rect{marginX, marginY, int(units.text.cx), int(units.text.cy)}));
    EXPECT_EQ(ok.top, text.Bottom() + Round(10 * units.vertical));
    EXPECT_EQ(ok.width, buttonWidth);
    EXPECT_EQ(ok.height, Round(14 * units.vertical));
    EXPECT_EQ(client.right, std::max(text.width, buttonWidth) + 2 * marginX);
    EXPECT_EQ(client.bottom, ok.Bottom() + marginY);
    EXPECT_LE(std::abs(2 * ok.left + ok.width - int(client.right)), 1); // centred
}

TEST(GreetingTest, InTheMiddleOfTheMonitor) {
    test::Win32WindowFixture fixture;
    RECT frame{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(fixture.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    WithGreeting(fixture, [&](HWND box) { GetWindowRect(box, &frame); });
    const RECT& screen = monitor.rcMonitor;
    EXPECT_LE(std::abs((frame.left + frame.right) - (screen.left + screen.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (screen.top + screen.bottom)), 1);
}

struct ClosingRow : test::Tagged {
    test::Win32Answer how;
};

class ClosingTest : public testing::TestWithParam<ClosingRow> {};

// Every way closes it, and the window is usable again with the focus where
// it was.
TEST_P(ClosingTest, ClosesAndGivesTheWindowBack) {
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.FocusByTab("Edit1"));
    HWND greeting = nullptr;
    WithGreeting(fixture, [&](HWND box) { greeting = box; }, GetParam().how);
    EXPECT_FALSE(IsWindow(greeting));
    EXPECT_TRUE(IsWindowEnabled(fixture.Handle()));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Active(); }));
    EXPECT_TRUE(test::Focused(fixture.Control("Edit1")));
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         testing::Values(ClosingRow{{"OK clicked"}, test::Win32Answer::OkClick},
                                         ClosingRow{{"Enter"}, test::Win32Answer::Enter},
                                         ClosingRow{{"Escape"}, test::Win32Answer::Escape},
                                         ClosingRow{{"close box"}, test::Win32Answer::CloseBox}),
                         test::RowName);

struct CopyRow : test::Tagged {
    WORD key;
};

class CopyTest : public testing::TestWithParam<CopyRow> {};

TEST_P(CopyTest, CopiesTheGreetingAndLeavesItUp) {
    test::Win32WindowFixture fixture;
    std::wstring copied;
    bool upAfterwards = false;
    WithGreeting(fixture, [&](HWND box) {
        SetForegroundWindow(box);
        test::Press(GetParam().key, {VK_CONTROL});
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                copied = static_cast<const wchar_t*>(GlobalLock(data));
                GlobalUnlock(data);
            }
            CloseClipboard();
        }
        upAfterwards = IsWindowVisible(box) != FALSE;
    });
    const std::wstring divider = L"---------------------------\r\n";
    EXPECT_EQ(copied, divider + L"Вес обрешетки\r\n" + divider + L"Приглашаю к себе.\r\n" + divider + L"OK   \r\n" +
                          divider);
    EXPECT_TRUE(upAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Keys, CopyTest,
                         testing::Values(CopyRow{{"Ctrl+C"}, 'C'}, CopyRow{{"Ctrl+Insert"}, VK_INSERT}),
                         test::RowName);

} // namespace
