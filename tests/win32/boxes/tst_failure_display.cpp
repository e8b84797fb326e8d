// The failure box on Win32 (win32/boxes/failure_display, drawn_text,
// box_copy_keys): a text no screen can show is drawn cut, ended by "…",
// while a copy of the box takes it whole, and what is drawn of a text of
// mixed widths is as much as the screen can hold and no more; characters at
// the planes' boundaries shown as they are; the period rule on what is shown.

#include "boxes.h"
#include "calc/failures.h"
#include "input.h"
#include "row_names.h"
#include "rules/utf16.h"
#include "win32/boxes/failure_display.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const std::string& utf8) {
    const std::u16string text = rules::Utf16(utf8);
    return std::wstring(text.begin(), text.end());
}

std::wstring ClipboardText() {
    std::wstring text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

// A million characters quoted: the box shows what its monitor can, and
// Ctrl+C copies the whole message.
TEST(LongTextTest, DrawnCutCopiedWhole) {
    test::Win32WindowFixture fixture;
    const std::string entry(1'000'000, 'x');
    const std::string message = "'" + entry + "' is not a valid floating point value.";
    test::Win32BoxSeen seen;
    std::wstring copied;
    const test::BoxWatch watch([&](HWND box) { seen = test::Look(box, fixture.Handle()); },
                               [&](HWND box) {
                                   SetForegroundWindow(box);
                                   test::Press('C', {VK_CONTROL});
                                   copied = ClipboardText();
                                   test::Answer(box, test::Win32Answer::Enter);
                               });
    win32::ShowFailure(calc::EConvertError(entry));
    ASSERT_FALSE(seen.text.empty());
    // 1024 x 768 at one pixel a character at the least: no more than 786432.
    EXPECT_LT(rules::Utf16(seen.text).size(), 786433u);
    EXPECT_EQ(seen.text.substr(0, 9), "'xxxxxxxx");
    EXPECT_EQ(seen.text.substr(seen.text.size() - 3), "…");
    const std::wstring divider = L"---------------------------\r\n";
    EXPECT_EQ(copied, divider + L"Вес обрешетки\r\n" + divider + std::wstring(message.begin(), message.end()) + L"\r\n" +
                          divider + Wide(seen.okCaption) + L"   \r\n" + divider);
}

// What the screen of the main window holds of a text in the boxes' font:
// its size, the font's line, and each character's advance.
struct Screen {
    SIZE size{};
    int line = 0;
    std::vector<int> advances; // of each UTF-16 unit of the text measured
};

Screen Measure(HWND window, const std::u16string& text) {
    Screen screen;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    screen.size = {monitor.rcMonitor.right - monitor.rcMonitor.left, monitor.rcMonitor.bottom - monitor.rcMonitor.top};
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW measures{};
    GetTextMetricsW(dc, &measures);
    screen.line = int(measures.tmHeight);
    for (const char16_t c : text) {
        SIZE size{};
        const wchar_t one = wchar_t(c);
        GetTextExtentPoint32W(dc, &one, 1, &size);
        screen.advances.push_back(int(size.cx));
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return screen;
}

// 300 000 characters of six widths: narrow "i" and "l", wide "Ш", "W" and
// "ж", the digit "1". Drawn, the text fills every line the screen has at
// the characters' own widths (nothing a screen could show is left out), and
// it has no more characters than the screen holds at the narrowest of them.
TEST(MixedWidthsTest, AsMuchAsTheScreenHoldsAndNoMore) {
    test::Win32WindowFixture fixture;
    std::string entry;
    while (entry.size() < 300'000)
        entry += "iШlW1ж";
    const std::string message = "'" + entry + "' is not a valid floating point value.";
    test::BoxCloser closer;
    win32::ShowFailure(calc::EConvertError(entry));
    ASSERT_EQ(closer.Seen().size(), 1u);
    const std::u16string drawn = rules::Utf16(closer.Seen()[0].text);
    ASSERT_GE(drawn.size(), 2u);
    ASSERT_EQ(drawn.back(), u'\u2026');
    const std::u16string kept = drawn.substr(0, drawn.size() - 1);
    EXPECT_EQ(rules::Utf16(message).substr(0, kept.size()), kept);

    const Screen screen = Measure(fixture.Handle(), drawn);
    ASSERT_GT(screen.line, 0);
    const int lines = int(screen.size.cy) / screen.line;
    long long width = 0;
    for (const int advance : screen.advances)
        width += advance;
    const int narrowest = *std::min_element(screen.advances.begin(), screen.advances.end());
    ASSERT_GT(narrowest, 0);
    // Every line full, less at most one character at its end.
    const int widest = *std::max_element(screen.advances.begin(), screen.advances.end());
    EXPECT_GE(width, (long long)(screen.size.cx - widest) * lines)
        << drawn.size() << " characters, " << width << " pixels on " << lines << " lines of " << screen.size.cx;
    EXPECT_LE(drawn.size(), std::size_t(screen.size.cx / narrowest) * std::size_t(lines));
}

struct PlaneRow : test::Tagged {
    const char* text;
};

// The last character of the first plane and the first and last beyond it,
// alone and among others, both halves of a pair kept together.
const PlaneRow kPlaneRows[] = {
    {{"U+FFFF"}, "\uFFFF"},
    {{"U+10000"}, "\U00010000"},
    {{"U+10FFFF"}, "\U0010FFFF"},
    {{"U+D7FF U+E000 around the surrogates"}, "\uD7FF\uE000"},
    {{"ж U+FFFF U+10000 U+10FFFF я"}, "ж\uFFFF\U00010000\U0010FFFFя"},
};

class PlaneTextTest : public testing::TestWithParam<PlaneRow> {};

TEST_P(PlaneTextTest, ShownAsItIs) {
    test::Win32WindowFixture fixture;
    test::BoxCloser closer;
    win32::ShowFailure(calc::EConvertError(GetParam().text));
    ASSERT_EQ(closer.Seen().size(), 1u);
    EXPECT_EQ(closer.Seen()[0].text, std::string("'") + GetParam().text + "' is not a valid floating point value.");
}

INSTANTIATE_TEST_SUITE_P(Rows, PlaneTextTest, testing::ValuesIn(kPlaneRows), test::RowName);

// A text of pairs alone too long for any screen is cut before a pair, never
// within one.
TEST(PlanePairsCutTest, KeepsWholePairs) {
    test::Win32WindowFixture fixture;
    std::string entry;
    for (int i = 0; i < 200'000; ++i)
        entry += i % 2 ? "\U00010000" : "\U0010FFFF";
    test::BoxCloser closer;
    win32::ShowFailure(calc::EConvertError(entry));
    ASSERT_EQ(closer.Seen().size(), 1u);
    const std::u16string drawn = rules::Utf16(closer.Seen()[0].text);
    ASSERT_EQ(drawn.back(), u'\u2026');
    EXPECT_EQ(drawn.find(u'\uFFFD'), std::u16string::npos);
    // "'" and then whole pairs.
    EXPECT_EQ(drawn.size() % 2, 0u);
    EXPECT_EQ(rules::Utf16("'" + entry).substr(0, drawn.size() - 1), drawn.substr(0, drawn.size() - 1));
}

TEST(ShortTextTest, ShownWholeWithItsPeriod) {
    test::Win32WindowFixture fixture;
    test::BoxCloser closer;
    win32::ShowFailure(calc::EZeroDivide());
    ASSERT_EQ(closer.Seen().size(), 1u);
    EXPECT_EQ(closer.Seen()[0].text, "Floating point division by zero.");
    EXPECT_EQ(closer.Seen()[0].caption, "Вес обрешетки");
}

} // namespace
