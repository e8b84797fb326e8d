// The two half-second delays of the Win32 window, seen from the window on
// the test clock: a burst of angle choices computes g once, from the first
// arming, with the last cosine; "Расчет" under a running countdown; the
// load factor's text rewritten half a second after a choice (and nothing
// written where it already stands so); "Расчет" before the rewrite; and a
// window closed with a delay armed, whose work then never runs.

#include "boxes.h"
#include "input.h"
#include "message_count.h"
#include "row_names.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// "Расчет" with the start entries: Edit1 "5.0", and 500 ms later Edit2 "5.8".
void FirstResults(test::Win32WindowFixture& fixture) {
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
    fixture.Pass(500);
    ASSERT_EQ(fixture.Text("Edit2"), "5.8");
}

struct BurstRow : test::Tagged {
    std::vector<std::int64_t> choices; // times of Down in the angle box, from the first
    // Edit2 after each firing, and when it comes
    std::vector<std::int64_t> firedAt;
    std::vector<const char*> shown;
};

// From "30" with no position: Down chooses the list's first row, 15 (0.966),
// then 20 (0.94), then 25 (0.906); with g1 "5.0", g is 5.175… "5.2",
// 5.319… "5.3", 5.518… "5.5".
const BurstRow kBurstRows[] = {
    {{"three choices at 0 200 400 -> one g at 500, of 25"}, {0, 200, 400}, {500}, {"5.5"}},
    {{"three choices at 0 0 0 -> one g at 500, of 25"}, {0, 0, 0}, {500}, {"5.5"}},
    {{"three choices at 0 100 499 -> one g at 500, of 25"}, {0, 100, 499}, {500}, {"5.5"}},
    {{"choices at 0 250 600 -> g of 20 at 500, of 25 at 1100"}, {0, 250, 600}, {500, 1100}, {"5.3", "5.5"}},
};

class BurstTest : public testing::TestWithParam<BurstRow> {};

TEST_P(BurstTest, GOncePerArmingWithTheLastCosine) {
    const BurstRow& row = GetParam();
    test::Win32WindowFixture fixture;
    ASSERT_NO_FATAL_FAILURE(FirstResults(fixture));
    ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
    const std::int64_t start = fixture.Clock().Now();
    const std::int64_t firings = fixture.Clock().Firings();
    std::size_t next = 0;
    const auto passTo = [&](std::int64_t at) {
        // Each firing due by `at` is seen just before and at its time.
        while (next < row.firedAt.size() && start + row.firedAt[next] <= at) {
            fixture.Pass(start + row.firedAt[next] - 1 - fixture.Clock().Now());
            EXPECT_EQ(fixture.Clock().Firings(), firings + std::int64_t(next)) << "before " << row.firedAt[next];
            fixture.Pass(1);
            EXPECT_EQ(fixture.Clock().Firings(), firings + std::int64_t(next) + 1) << "at " << row.firedAt[next];
            EXPECT_EQ(fixture.Text("Edit2"), row.shown[next]) << "at " << row.firedAt[next];
            ++next;
        }
        fixture.Pass(at - fixture.Clock().Now());
    };
    for (const std::int64_t at : row.choices) {
        passTo(start + at);
        test::Press(VK_DOWN);
    }
    passTo(start + 5000);
    EXPECT_EQ(next, row.firedAt.size());
    EXPECT_EQ(fixture.Clock().Firings(), firings + std::int64_t(row.firedAt.size()));
}

INSTANTIATE_TEST_SUITE_P(Choices, BurstTest, testing::ValuesIn(kBurstRows), test::RowName);

// "Расчет" 300 ms after an angle change: Edit1 at once, and g when the
// countdown of the change ends, 200 ms after the press, from the new g1.
TEST(PressUnderCountdownTest, GFollowsWhenTheRunningCountdownEnds) {
    test::Win32WindowFixture fixture;
    ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
    test::Press(VK_NEXT); // no position: the first row, 15, 0.966
    ASSERT_EQ(fixture.Text("ComboBox6"), "15");
    fixture.Pass(300);
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
    fixture.Pass(199);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("Edit2"), "5.2"); // 5.0 / 0.966 = 5.175…, not 0 / 0.966
    const std::int64_t firings = fixture.Clock().Firings();
    fixture.Pass(2000);
    EXPECT_EQ(fixture.Clock().Firings(), firings);
}

// Two presses within 500 ms: one g, 500 ms after the first, from the g1 the
// second wrote.
TEST(PressUnderCountdownTest, TwoPressesOneGFromTheSecond) {
    test::Win32WindowFixture fixture;
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
    fixture.Pass(200);
    ASSERT_TRUE(fixture.TypeOver("ComboBox5", "250")); // Sб 250: g1 = 7.04
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "7.0"; }));
    fixture.Pass(299);
    EXPECT_EQ(fixture.Text("Edit2"), "0");
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("Edit2"), "8.1"); // 7.0 / 0.866 = 8.083…
    const std::int64_t firings = fixture.Clock().Firings();
    fixture.Pass(2000);
    EXPECT_EQ(fixture.Clock().Firings(), firings);
}

struct RewriteRow : test::Tagged {
    char mark;
    int downs; // Down pressed in the load-factor box, the list closed
    const char* chosen;
    const char* rewritten;
    int writes; // texts written into the box by the rewrite
};

// From the start text, FormatFactor(1.1), set by the program with no
// position: the first Down chooses the list's first row, "1.1", under '.'
// and ',' alike.
const RewriteRow kRewriteRows[] = {
    {{"comma, Down -> 1.1, 500 ms later 1,1"}, ',', 1, "1.1", "1,1", 1},
    {{"comma, Down x3 -> 1.3, 500 ms later 1,3"}, ',', 3, "1.3", "1,3", 1},
    {{"comma, Down x4 -> 1, 500 ms later 1 unwritten"}, ',', 4, "1", "1", 0},
    {{"point, Down -> 1.1, 500 ms later 1.1 unwritten"}, '.', 1, "1.1", "1.1", 0},
    {{"point, Down x2 -> 1.2, 500 ms later 1.2 unwritten"}, '.', 2, "1.2", "1.2", 0},
    {{"point, Down x3 -> 1.3, 500 ms later 1.3 unwritten"}, '.', 3, "1.3", "1.3", 0},
};

class RewriteTest : public testing::TestWithParam<RewriteRow> {};

TEST_P(RewriteTest, HalfASecondAfterTheChoice) {
    const RewriteRow& row = GetParam();
    test::Win32WindowFixture fixture(row.mark);
    HWND box = fixture.Control("ComboBox4");
    ASSERT_TRUE(fixture.FocusByTab("ComboBox4"));
    for (int i = 0; i < row.downs; ++i)
        test::Press(VK_DOWN);
    ASSERT_EQ(fixture.Text("ComboBox4"), row.chosen);
    EXPECT_TRUE(fixture.Form().Timer2->Enabled());
    const test::MessageCount writes(box, WM_SETTEXT);
    const std::int64_t firings = fixture.Clock().Firings();
    fixture.Pass(499);
    EXPECT_EQ(fixture.Text("ComboBox4"), row.chosen);
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("ComboBox4"), row.rewritten);
    EXPECT_EQ(writes.Count(), row.writes);
    // The rewrite raised no change event: nothing armed again.
    EXPECT_FALSE(fixture.Form().Timer2->Enabled());
    fixture.Pass(2000);
    EXPECT_EQ(fixture.Clock().Firings(), firings + 1);
    EXPECT_EQ(fixture.Text("ComboBox4"), row.rewritten);
}

INSTANTIATE_TEST_SUITE_P(Choices, RewriteTest, testing::ValuesIn(kRewriteRows), test::RowName);

// Under ',': "Расчет" within 500 ms of choosing "1.3" reads the stored text
// and fails; the rewrite comes all the same, and the next press succeeds.
TEST(PressBeforeRewriteTest, FailsThenTheRewriteThenSucceeds) {
    test::Win32WindowFixture fixture(',');
    test::BoxCloser closer;
    ASSERT_TRUE(fixture.FocusByTab("ComboBox4"));
    for (int i = 0; i < 3; ++i)
        test::Press(VK_DOWN);
    ASSERT_EQ(fixture.Text("ComboBox4"), "1.3");
    fixture.Pass(100);
    test::Click(fixture.Control("Button1"));
    ASSERT_TRUE(test::PumpUntil([&] { return closer.Seen().size() == 1 && fixture.Active(); }));
    EXPECT_EQ(closer.Seen()[0].text, "'1.3' is not a valid floating point value.");
    EXPECT_EQ(fixture.Text("Edit1"), "0");
    fixture.Pass(399);
    EXPECT_EQ(fixture.Text("ComboBox4"), "1.3");
    fixture.Pass(1);
    EXPECT_EQ(fixture.Text("ComboBox4"), "1,3");
    test::Click(fixture.Control("Button1"));
    EXPECT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5,9"; })); // 5.942857…
    fixture.Pass(500);
    EXPECT_EQ(fixture.Text("Edit2"), "6,8"); // 5.9 / 0.866 = 6.812…
    EXPECT_EQ(closer.Seen().size(), 1u);
}

enum class Arming { Press, Angle, LoadFactor, PressAndLoadFactor };
enum class Closing { AltF4, CloseCommand, CloseMessage };

struct CloseRow : test::Tagged {
    Arming arming;
    Closing closing;
};

const CloseRow kCloseRows[] = {
    {{"Расчет, Alt+F4"}, Arming::Press, Closing::AltF4},
    {{"Расчет, the close box"}, Arming::Press, Closing::CloseCommand},
    {{"an angle, Alt+F4"}, Arming::Angle, Closing::AltF4},
    {{"an angle, WM_CLOSE"}, Arming::Angle, Closing::CloseMessage},
    {{"a load factor, Alt+F4"}, Arming::LoadFactor, Closing::AltF4},
    {{"Расчет and a load factor, the close box"}, Arming::PressAndLoadFactor, Closing::CloseCommand},
};

class CloseWhileArmedTest : public testing::TestWithParam<CloseRow> {};

TEST_P(CloseWhileArmedTest, TheDelaysWorkNeverRuns) {
    const CloseRow& row = GetParam();
    test::Win32WindowFixture fixture;
    test::BoxCloser closer;
    // After an angle, Timer1's work run after all would show a box for this.
    ASSERT_TRUE(fixture.TypeOver("Edit1", "abc"));
    if (row.arming == Arming::Press || row.arming == Arming::PressAndLoadFactor) {
        test::Click(fixture.Control("Button1"));
        ASSERT_TRUE(test::PumpUntil([&] { return fixture.Text("Edit1") == "5.0"; }));
    }
    if (row.arming == Arming::Angle) {
        ASSERT_TRUE(fixture.FocusByTab("ComboBox6"));
        test::Press(VK_DOWN);
    }
    if (row.arming == Arming::LoadFactor || row.arming == Arming::PressAndLoadFactor) {
        ASSERT_TRUE(fixture.FocusByTab("ComboBox4"));
        test::Press(VK_DOWN);
    }
    fixture.Pass(250);
    ASSERT_TRUE(fixture.Form().Timer1->Enabled() || fixture.Form().Timer2->Enabled());
    const std::int64_t firings = fixture.Clock().Firings();
    HWND form = fixture.Handle();
    switch (row.closing) {
    case Closing::AltF4: test::Press(VK_F4, {VK_MENU}); break;
    case Closing::CloseCommand: PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); break; // what the close box sends
    case Closing::CloseMessage: PostMessageW(form, WM_CLOSE, 0, 0); break;
    }
    ASSERT_TRUE(test::PumpUntil([&] { return !IsWindow(form); }));
    EXPECT_FALSE(fixture.Form().Timer1->Enabled());
    EXPECT_FALSE(fixture.Form().Timer2->Enabled());
    fixture.Pass(2000);
    test::Pump();
    EXPECT_EQ(fixture.Clock().Firings(), firings);
    EXPECT_TRUE(closer.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseWhileArmedTest, testing::ValuesIn(kCloseRows), test::RowName);

} // namespace
