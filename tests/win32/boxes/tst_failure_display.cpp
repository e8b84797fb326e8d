// The failure box on Win32 (win32/boxes/failure_display, drawn_text,
// box_copy_keys): a text no screen can show is drawn cut, ended by "…",
// while a copy of the box takes it whole; the period rule on what is shown.

#include "boxes.h"
#include "calc/failures.h"
#include "input.h"
#include "rules/utf16.h"
#include "win32/boxes/failure_display.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(ShortTextTest, ShownWholeWithItsPeriod) {
    test::Win32WindowFixture fixture;
    test::BoxCloser closer;
    win32::ShowFailure(calc::EZeroDivide());
    ASSERT_EQ(closer.Seen().size(), 1u);
    EXPECT_EQ(closer.Seen()[0].text, "Floating point division by zero.");
    EXPECT_EQ(closer.Seen()[0].caption, "Вес обрешетки");
}

} // namespace
