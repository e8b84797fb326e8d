// The Win32 window's scroll bars as the user resizes it, in every order, and
// scrolls it to the end by every means it offers (the bars' arrows, track and
// thumb, and the keyboard, whose focus brings a control into view): a bar shows exactly where
// the controls (281 x 353) do not fit in the client area the window would
// have without it, and scrolled to the end their far edges meet the client
// area's edges. Sizes are those of the client area without bars; the bars
// are the system's, 17 pixels here at 96 pixels per inch.

#include "form1_table.h"
#include "input.h"
#include "reading.h"
#include "row_names.h"
#include "window_fixture.h"
#include "window_sizing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using rules::Rect;

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

int Position(HWND form, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(form, bar, &info);
    return info.nPos;
}

SIZE Client(HWND form) {
    RECT client{};
    GetClientRect(form, &client);
    return {client.right, client.bottom};
}

// The right and bottom edges of the controls, as they stand in the client area.
POINT FarEdges(test::Win32WindowFixture& fixture) {
    POINT edges{-100000, -100000};
    for (const test::ControlRow& row : test::kForm1Controls) {
        const Rect at = test::BoundsInParent(fixture.Control(row.name));
        // A closed drop-down box is as high as its font makes it, not as the
        // table's height; none of them is the lowest control.
        edges.x = std::max(edges.x, LONG(at.Right()));
        if (row.kind != test::ControlKind::ComboBox)
            edges.y = std::max(edges.y, LONG(at.Bottom()));
    }
    return edges;
}

// Every control at its place of the table, moved by the scrolled amounts.
void ExpectControlsAt(test::Win32WindowFixture& fixture, int dx, int dy) {
    for (const test::ControlRow& row : test::kForm1Controls) {
        const Rect at = test::BoundsInParent(fixture.Control(row.name));
        EXPECT_EQ(at.left, row.bounds.left - dx) << row.name;
        EXPECT_EQ(at.top, row.bounds.top - dy) << row.name;
    }
}

struct Step {
    SIZE client;    // without bars
    bool horizontal;
    bool vertical;
    SIZE page;      // the client area the bars leave
};

struct OrderRow : test::Tagged {
    std::vector<Step> steps;
};

const OrderRow kOrders[] = {
    {{"250x300 both, 290x360 none"}, {{{250, 300}, true, true, {233, 283}}, {{290, 360}, false, false, {290, 360}}}},
    {{"290x360 none, 250x300 both, 290x360 none"},
     {{{290, 360}, false, false, {290, 360}},
      {{250, 300}, true, true, {233, 283}},
      {{290, 360}, false, false, {290, 360}}}},
    {{"250x300 both, 400x300 vertical, 250x500 horizontal, 290x360 none"},
     {{{250, 300}, true, true, {233, 283}},
      {{400, 300}, false, true, {383, 300}},
      {{250, 500}, true, false, {250, 483}},
      {{290, 360}, false, false, {290, 360}}}},
    {{"400x300 vertical, 290x360 none"}, {{{400, 300}, false, true, {383, 300}}, {{290, 360}, false, false, {290, 360}}}},
    {{"250x500 horizontal, 290x360 none"},
     {{{250, 500}, true, false, {250, 483}}, {{290, 360}, false, false, {290, 360}}}},
    {{"600x500 none, 290x350 both, 298x352 vertical, 298x370 none"},
     {{{600, 500}, false, false, {600, 500}},
      {{290, 350}, true, true, {273, 333}},
      {{298, 352}, false, true, {281, 352}},
      {{298, 370}, false, false, {298, 370}}}},
    {{"280x353 both, 281x353 none, 281x352 both, 297x369 none"},
     {{{280, 353}, true, true, {263, 336}},
      {{281, 353}, false, false, {281, 353}},
      {{281, 352}, true, true, {264, 335}},
      {{297, 369}, false, false, {297, 369}}}},
};

class ResizeOrderTest : public testing::TestWithParam<OrderRow> {};

TEST_P(ResizeOrderTest, BarsByTheSizeAloneAtEveryStep) {
    test::Win32WindowFixture fixture;
    HWND form = fixture.Handle();
    for (const Step& step : GetParam().steps) {
        test::SizeClient(form, step.client);
        const std::string at = std::to_string(step.client.cx) + "x" + std::to_string(step.client.cy);
        EXPECT_EQ(test::ScrollBarShown(form, OBJID_HSCROLL), step.horizontal) << at;
        EXPECT_EQ(test::ScrollBarShown(form, OBJID_VSCROLL), step.vertical) << at;
        EXPECT_EQ((StyleOf(form) & WS_HSCROLL) != 0, step.horizontal) << at;
        EXPECT_EQ((StyleOf(form) & WS_VSCROLL) != 0, step.vertical) << at;
        const SIZE client = Client(form);
        EXPECT_EQ(client.cx, step.page.cx) << at;
        EXPECT_EQ(client.cy, step.page.cy) << at;
        ExpectControlsAt(fixture, 0, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, ResizeOrderTest, testing::ValuesIn(kOrders), test::RowName);

TEST(MaximiseTest, NoBarsMaximisedAndBothWhenRestoredSmall) {
    test::Win32WindowFixture fixture;
    HWND form = fixture.Handle();
    test::SizeClient(form, {250, 300});
    ASSERT_TRUE(test::ScrollBarShown(form, OBJID_HSCROLL) && test::ScrollBarShown(form, OBJID_VSCROLL));
    ShowWindow(form, SW_MAXIMIZE);
    ASSERT_TRUE(test::PumpUntil([&] { return IsZoomed(form) && Client(form).cx > 300; }));
    EXPECT_FALSE(test::ScrollBarShown(form, OBJID_HSCROLL));
    EXPECT_FALSE(test::ScrollBarShown(form, OBJID_VSCROLL));
    ShowWindow(form, SW_RESTORE);
    ASSERT_TRUE(test::PumpUntil([&] { return !IsZoomed(form) && Client(form).cx < 300; }));
    EXPECT_TRUE(test::ScrollBarShown(form, OBJID_HSCROLL));
    EXPECT_TRUE(test::ScrollBarShown(form, OBJID_VSCROLL));
    EXPECT_EQ(Client(form).cx, 233);
    EXPECT_EQ(Client(form).cy, 283);
}

// The parts of a window's scroll bar, in the window's client coordinates
// as the pointer sees them (below and right of the client area).
struct BarParts {
    POINT farArrow;
    POINT farTrack; // between the thumb and the far arrow
    POINT thumb;
    POINT beyond;   // on the far arrow, past where the thumb can go: a thumb
                    // let go there stands at the end. (Outside the window
                    // wine hands the release to another window.)
};

BarParts PartsOf(HWND form, LONG object) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetScrollBarInfo(form, object, &bar);
    const RECT& r = bar.rcScrollBar;
    const bool vertical = object == OBJID_VSCROLL;
    const int arrow = vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL);
    // xyThumbTop and xyThumbBottom count from the bar's start.
    const int thumbMiddle = (bar.xyThumbTop + bar.xyThumbBottom) / 2;
    const int length = vertical ? int(r.bottom - r.top) : int(r.right - r.left);
    const int farTrack = (bar.xyThumbBottom + length - arrow) / 2;
    const auto along = [&](int offset) {
        POINT at = vertical ? POINT{(r.left + r.right) / 2, r.top + offset} : POINT{r.left + offset, (r.top + r.bottom) / 2};
        ScreenToClient(form, &at);
        return at;
    };
    return {along(length - arrow / 2), along(farTrack), along(thumbMiddle), along(length - 2)};
}

enum class Means { Arrow, Track, Drag };

struct MeansRow : test::Tagged {
    Means means;
};

class ToTheEndTest : public testing::TestWithParam<MeansRow> {};

// At 250 x 300 both bars show over a client area of 233 x 283: the end is
// 48 across and 70 down, where the controls' far edges, 281 and 353, stand
// on the client area's edges.
TEST_P(ToTheEndTest, TheFarEdgesMeetTheClientAreasEdges) {
    test::Win32WindowFixture fixture;
    HWND form = fixture.Handle();
    test::SizeClient(form, {250, 300});
    for (const LONG object : {OBJID_VSCROLL, OBJID_HSCROLL}) {
        const int bar = object == OBJID_VSCROLL ? SB_VERT : SB_HORZ;
        const int end = bar == SB_VERT ? 70 : 48;
        switch (GetParam().means) {
        case Means::Arrow:
        case Means::Track:
            // Each click moves it on until it stands at the end; more do nothing.
            for (int click = 0; click < 40 && Position(form, bar) < end; ++click) {
                const int before = Position(form, bar);
                const BarParts parts = PartsOf(form, object);
                test::Click(form, GetParam().means == Means::Arrow ? parts.farArrow : parts.farTrack);
                ASSERT_TRUE(test::PumpUntil([&] { return Position(form, bar) > before; })) << "click " << click;
            }
            test::Click(form, PartsOf(form, object).farArrow);
            break;
        case Means::Drag: {
            const BarParts parts = PartsOf(form, object);
            test::Drag(form, parts.thumb, parts.beyond);
            ASSERT_TRUE(test::PumpUntil([&] { return Position(form, bar) == end; })) << Position(form, bar);
            break;
        }
        }
        test::Pump();
        EXPECT_EQ(Position(form, bar), end);
    }
    ExpectControlsAt(fixture, 48, 70);
    const SIZE client = Client(form);
    const POINT edges = FarEdges(fixture);
    EXPECT_EQ(edges.x, client.cx);
    EXPECT_EQ(edges.y, client.cy);
}

INSTANTIATE_TEST_SUITE_P(Means, ToTheEndTest,
                         testing::Values(MeansRow{{"far arrow clicks"}, Means::Arrow},
                                         MeansRow{{"clicks on the track"}, Means::Track},
                                         MeansRow{{"thumb dragged past the end"}, Means::Drag}),
                         test::RowName);

struct GrowRow : test::Tagged {
    SIZE client;
    POINT end;
};

// Scrolled to the end at 250 x 300, then made larger: the position comes
// back to the new end, so that the edges edges stay on the client area's.
const GrowRow kGrowRows[] = {
    {{"270x340 both, end 28 30"}, {270, 340}, {28, 30}},
    {{"290x340 both, end 8 30"}, {290, 340}, {8, 30}},
    {{"400x300 vertical, end 0 53"}, {400, 300}, {0, 53}},
    {{"290x360 none, end 0 0"}, {290, 360}, {0, 0}},
};

class GrownAtTheEndTest : public testing::TestWithParam<GrowRow> {};

TEST_P(GrownAtTheEndTest, TheFarEdgesStayOnTheEdges) {
    test::Win32WindowFixture fixture;
    HWND form = fixture.Handle();
    test::SizeClient(form, {250, 300});
    for (const LONG object : {OBJID_VSCROLL, OBJID_HSCROLL}) {
        const int bar = object == OBJID_VSCROLL ? SB_VERT : SB_HORZ;
        const BarParts parts = PartsOf(form, object);
        test::Drag(form, parts.thumb, parts.beyond);
        ASSERT_TRUE(test::PumpUntil([&] { return Position(form, bar) == (bar == SB_VERT ? 70 : 48); }));
    }
    const GrowRow& row = GetParam();
    test::SizeClient(form, row.client);
    EXPECT_EQ(Position(form, SB_HORZ), row.end.x);
    EXPECT_EQ(Position(form, SB_VERT), row.end.y);
    ExpectControlsAt(fixture, row.end.x, row.end.y);
    const SIZE client = Client(form);
    const POINT edges = FarEdges(fixture);
    EXPECT_EQ(edges.x, 281 - row.end.x);
    EXPECT_EQ(edges.y, 353 - row.end.y);
    if (row.end.x > 0) {
        EXPECT_EQ(edges.x, client.cx);
    }
    if (row.end.y > 0) {
        EXPECT_EQ(edges.y, client.cy);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrownAtTheEndTest, testing::ValuesIn(kGrowRows), test::RowName);

struct TabStep {
    const char* focused;
    POINT scrolled;
};

// At 250 x 300 (a client area of 233 x 283, the end at 48, 70), from the
// first focus in ComboBox1: each control Tab focuses is scrolled into view,
// as little as that takes.
const TabStep kTabs[] = {
    {"ComboBox2", {32, 0}},  // 184 + 81 = 265, 32 past 233
    {"ComboBox3", {32, 0}},
    {"ComboBox4", {32, 0}},
    {"Button1", {48, 0}},    // 184 + 97 = 281
    {"ComboBox5", {48, 0}},
    {"Edit1", {48, 0}},
    {"ComboBox6", {48, 0}},
    {"Edit2", {48, 26}},     // 288 + 21 = 309, 26 past 283
    {"ComboBox1", {48, 24}}, // back up to its top, 24
};

TEST(KeysTest, TabScrollsTheFocusedControlIntoView) {
    test::Win32WindowFixture fixture;
    HWND form = fixture.Handle();
    test::SizeClient(form, {250, 300});
    for (const TabStep& step : kTabs) {
        test::Press(VK_TAB);
        ASSERT_TRUE(test::Focused(fixture.Control(step.focused))) << step.focused;
        EXPECT_EQ(Position(form, SB_HORZ), step.scrolled.x) << step.focused;
        EXPECT_EQ(Position(form, SB_VERT), step.scrolled.y) << step.focused;
        ExpectControlsAt(fixture, step.scrolled.x, step.scrolled.y);
        const Rect at = test::BoundsInParent(fixture.Control(step.focused));
        const SIZE client = Client(form);
        EXPECT_GE(at.left, 0) << step.focused;
        EXPECT_GE(at.top, 0) << step.focused;
        EXPECT_LE(at.Right(), client.cx) << step.focused;
        EXPECT_LE(at.Bottom(), client.cy) << step.focused;
    }
    // Shift+Tab back to Edit2: its bottom onto the client area's again.
    test::Press(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(test::Focused(fixture.Control("Edit2")));
    EXPECT_EQ(Position(form, SB_VERT), 26);
}

} // namespace
