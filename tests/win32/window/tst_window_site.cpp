// The site button of the Win32 window: a click greets, and only once the
// greeting has closed, however it was closed, the site's address goes to
// the shell, once per click; a delay that falls due meanwhile does its work
// under the greeting; a press moved off the button does nothing; the button
// never takes the focus. The shell's handler of web addresses is the
// suite's catcher (test::SiteCatcher).

#include "boxes.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "rules/site_address.h"
#include "site_catcher.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

POINT Middle(HWND control) {
    RECT face{};
    GetClientRect(control, &face);
    return {face.right / 2, face.bottom / 2};
}

struct ClosingRow : test::Tagged {
    test::Win32Answer how;
};

class SiteTest : public testing::TestWithParam<ClosingRow> {};

TEST_P(SiteTest, GreetingThenTheAddressOnce) {
    test::Win32WindowFixture fixture;
    const test::SiteCatcher catcher;
    std::vector<test::Win32BoxSeen> seen;
    int launchesWhileUp = -1;
    const test::BoxWatch watch([&](HWND box) { seen.push_back(test::Look(box, fixture.Handle())); },
                               [&](HWND box) {
                                   launchesWhileUp = catcher.Launches();
                                   test::Answer(box, GetParam().how);
                               });
    test::Click(fixture.Control("SpeedButton1"));
    ASSERT_TRUE(test::PumpUntil([&] { return seen.size() == 1 && catcher.Launches() > 0; }));
    EXPECT_EQ(seen[0].caption, "Вес обрешетки");
    EXPECT_EQ(seen[0].text, "Приглашаю к себе.");
    EXPECT_EQ(launchesWhileUp, 0);
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Active(); }));
    EXPECT_EQ(catcher.Launches(), 1);
    ASSERT_TRUE(catcher.WaitCaught(1));
    EXPECT_EQ(catcher.Caught(), std::vector<std::string>{rules::SiteAddress});
    EXPECT_EQ(seen.size(), 1u); // nothing further shown
}

INSTANTIATE_TEST_SUITE_P(Ways, SiteTest,
                         testing::Values(ClosingRow{{"OK clicked"}, test::Win32Answer::OkClick},
                                         ClosingRow{{"Enter"}, test::Win32Answer::Enter},
                                         ClosingRow{{"Escape"}, test::Win32Answer::Escape},
                                         ClosingRow{{"close box"}, test::Win32Answer::CloseBox}),
                         test::RowName);

TEST(SiteTest, EachClickGreetsAndOpensAgain) {
    test::Win32WindowFixture fixture;
    const test::SiteCatcher catcher;
    int shown = 0;
    const test::BoxWatch watch([&](HWND) { ++shown; }, [](HWND box) { test::Answer(box, test::Win32Answer::Enter); });
    for (int click = 1; click <= 3; ++click) {
        test::Click(fixture.Control("SpeedButton1"));
        ASSERT_TRUE(test::PumpUntil([&] { return shown == click && catcher.Launches() == click; }));
        ASSERT_TRUE(test::PumpUntil([&] { return fixture.Active(); }));
    }
    EXPECT_EQ(catcher.Launches(), 3);
    ASSERT_TRUE(catcher.WaitCaught(3));
    EXPECT_EQ(catcher.Caught(),
              (std::vector<std::string>{rules::SiteAddress, rules::SiteAddress, rules::SiteAddress}));
}

// No program for web addresses: closing the greeting leaves the window as it
// was, and nothing more comes up.
TEST(SiteTest, NoProgramForTheAddressShowsNothing) {
    test::Win32WindowFixture fixture;
    const test::SiteCatcher missing(test::SiteCatcher::Missing);
    test::BoxCloser closer;
    ASSERT_TRUE(fixture.FocusByTab("Edit2"));
    test::Click(fixture.Control("SpeedButton1"));
    ASSERT_TRUE(test::PumpUntil([&] { return closer.Seen().size() == 1 && fixture.Active(); }));
    EXPECT_EQ(closer.Seen()[0].text, "Приглашаю к себе.");
    // A failure would show at once, from the shell's call inside the click.
    test::Pump();
    EXPECT_EQ(closer.Seen().size(), 1u);
    EXPECT_TRUE(test::Focused(fixture.Control("Edit2")));
    EXPECT_EQ(fixture.Text("Edit1"), "0");
}

// "Расчет", then the site button within 500 ms: g comes while the greeting
// is up, and the address only after it has closed.
TEST(DelayUnderGreetingTest, GIsShownWhileTheGreetingIsUp) {
    test::Win32WindowFixture fixture;
    const test::SiteCatcher catcher;
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
    fixture.Pass(200);
    std::string underGreeting;
    int launchesWhileUp = -1;
    const test::BoxWatch watch({}, [&](HWND box) {
        fixture.Pass(299);
        EXPECT_EQ(fixture.Text("Edit2"), "0");
        fixture.Pass(1);
        underGreeting = fixture.Text("Edit2");
        launchesWhileUp = catcher.Launches();
        test::Answer(box, test::Win32Answer::Enter);
    });
    test::Click(fixture.Control("SpeedButton1"));
    ASSERT_TRUE(test::PumpUntil([&] { return catcher.Launches() == 1 && fixture.Active(); }));
    EXPECT_EQ(underGreeting, "5.8");
    EXPECT_EQ(launchesWhileUp, 0);
}

struct MouseRow : test::Tagged {
    bool backOn; // moved back onto the button before the release
    bool greets;
};

class PressMovedOffTest : public testing::TestWithParam<MouseRow> {};

TEST_P(PressMovedOffTest, OnlyAReleaseOverTheButtonClicks) {
    test::Win32WindowFixture fixture;
    const test::SiteCatcher catcher;
    int shown = 0;
    const test::BoxWatch watch([&](HWND) { ++shown; }, [](HWND box) { test::Answer(box, test::Win32Answer::Enter); });
    ASSERT_TRUE(fixture.FocusByTab("ComboBox3"));
    HWND site = fixture.Control("SpeedButton1");
    const POINT on = Middle(site);
    const POINT off{on.x, on.y - 60};
    test::MouseDown(site, on);
    EXPECT_EQ(SendMessageW(site, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    test::MoveTo(site, off);
    EXPECT_EQ(SendMessageW(site, BM_GETSTATE, 0, 0) & BST_PUSHED, 0); // drawn raised again
    if (GetParam().backOn)
        test::MoveTo(site, on);
    test::MouseUp(site, GetParam().backOn ? on : off);
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Active(); }));
    EXPECT_EQ(shown, GetParam().greets ? 1 : 0);
    EXPECT_EQ(catcher.Launches(), GetParam().greets ? 1 : 0);
    EXPECT_EQ(SendMessageW(site, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_TRUE(test::Focused(fixture.Control("ComboBox3")));
}

INSTANTIATE_TEST_SUITE_P(Releases, PressMovedOffTest,
                         testing::Values(MouseRow{{"moved off, released off -> nothing"}, false, false},
                                         MouseRow{{"moved off and back, released on -> greets"}, true, true}),
                         test::RowName);

TEST(SiteFocusTest, TheButtonNeverTakesTheFocus) {
    test::Win32WindowFixture fixture;
    const test::SiteCatcher catcher;
    const test::BoxWatch watch({}, [](HWND box) { test::Answer(box, test::Win32Answer::Enter); });
    ASSERT_TRUE(fixture.FocusByTab("Edit1"));
    test::Click(fixture.Control("SpeedButton1"));
    ASSERT_TRUE(test::PumpUntil([&] { return catcher.Launches() == 1 && fixture.Active(); }));
    EXPECT_TRUE(test::Focused(fixture.Control("Edit1")));
    EXPECT_FALSE(test::Focused(fixture.Control("SpeedButton1")));
}

} // namespace
