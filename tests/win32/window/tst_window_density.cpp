// The Win32 window on a display of 120 and of 192 pixels per inch: the
// window font scaled by the density, the digit "0" measured in it, every
// control's edges scaled by that measure over 13, the fonts of the
// controls' own scaled in points, the labels sized to their captions, the
// window's place and outer size as at 96, and scroll bars where the scaled
// controls no longer fit.
//
// The density is the user's setting, which wine reads as a process starts,
// so each density is a run of its own: scripts/wine_gui_run.sh writes it into
// the run's prefix (BW_WINE_LOGPIXELS), and the run takes the rows of its
// density (--gtest_filter=At120/* or At192/*).

#include "form1_table.h"
#include "reading.h"
#include "row_names.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using rules::Rect;
using test::ControlKind;

struct DensityRow : test::Tagged {
    int density;
    int windowFont;  // LOGFONT height of the window font: -11 x density / 96
    int zeroHeight;  // "0" in it, as the raster "MS Sans Serif" has it
    int labelFont;   // 13 px, 10 pt at 96: in points at this density, x "0" / 13
    int boldFont;    // 11 px the same way
};

// 120: 11 x 1.25 = 13.75 -> 14; "0" 16. Labels 13 px = 7.8 -> 8 pt, x 16/13
// = 9.8 -> 10 pt = 16.7 -> 17 px; bold 11 px = 6.6 -> 7 pt -> 8.6 -> 9 pt
// = 15 px. 192: 22; "0" 20. Labels 4.9 -> 5 pt -> 7.7 -> 8 pt = 21.3 -> 21
// px; bold 4.1 -> 4 pt -> 6.2 -> 6 pt = 16 px.
const DensityRow k120{{"120 dpi"}, 120, -14, 16, -17, -15};
const DensityRow k192{{"192 dpi"}, 192, -22, 20, -21, -16};

// An edge at 96 pixels per inch, scaled by the measure of "0" over 13, to
// the nearest pixel.
int Scaled(int edge, int zero) { return int(std::floor(edge * zero / 13.0 + 0.5)); }

Rect ScaledBounds(const Rect& bounds, int zero) {
    const int left = Scaled(bounds.left, zero);
    const int top = Scaled(bounds.top, zero);
    return {left, top, Scaled(bounds.Right(), zero) - left, Scaled(bounds.Bottom(), zero) - top};
}

int ZeroHeight(HWND control) {
    HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE zero{};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return int(zero.cy);
}

class DensityTest : public testing::TestWithParam<DensityRow> {
protected:
    static void SetUpTestSuite() { window = std::make_unique<test::Win32WindowFixture>(); }
    static void TearDownTestSuite() { window.reset(); }
    void SetUp() override { ASSERT_EQ(int(GetDpiForWindow(window->Handle())), GetParam().density); }
    static std::unique_ptr<test::Win32WindowFixture> window;
};

std::unique_ptr<test::Win32WindowFixture> DensityTest::window;

TEST_P(DensityTest, TheWindowFontAndItsZero) {
    for (const char* box : {"ComboBox1", "ComboBox6"}) {
        EXPECT_EQ(test::FontOf(window->Control(box)).lfHeight, GetParam().windowFont) << box;
        EXPECT_EQ(ZeroHeight(window->Control(box)), GetParam().zeroHeight) << box;
    }
}

TEST_P(DensityTest, OwnFontsScaledInPoints) {
    for (const test::ControlRow& row : test::kForm1Controls) {
        const LOGFONTW font = test::FontOf(window->Control(row.name));
        const int expected = row.kind == ControlKind::ComboBox ? GetParam().windowFont
                             : row.fontHeight == -13          ? GetParam().labelFont
                                                              : GetParam().boldFont;
        EXPECT_EQ(font.lfHeight, expected) << row.name;
        EXPECT_EQ(font.lfWeight, row.bold ? FW_BOLD : FW_NORMAL) << row.name;
        EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif") << row.name;
    }
}

TEST_P(DensityTest, EveryControlScaled) {
    const int zero = GetParam().zeroHeight;
    for (const test::ControlRow& row : test::kForm1Controls) {
        HWND control = window->Control(row.name);
        const Rect expected = ScaledBounds(row.bounds, zero);
        const Rect at = test::BoundsInParent(control);
        EXPECT_EQ(at.left, expected.left) << row.name;
        EXPECT_EQ(at.top, expected.top) << row.name;
        switch (row.kind) {
        case ControlKind::ComboBox:
            EXPECT_EQ(at.width, expected.width) << row.name;
            EXPECT_EQ(at.height,
                      test::ClosedComboHeight(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0))))
                << row.name;
            break;
        case ControlKind::Label: {
            // Sized to its caption again, in its scaled font.
            const SIZE caption = test::CaptionSize(control);
            EXPECT_EQ(at.width, int(caption.cx)) << row.name;
            EXPECT_EQ(at.height, int(caption.cy)) << row.name;
            break;
        }
        case ControlKind::WrappingLabel: {
            EXPECT_EQ(at.width, expected.width) << row.name;
            EXPECT_EQ(at.height, int(test::CaptionSize(control).cy)) << row.name;
            break;
        }
        default: EXPECT_EQ(at, expected) << row.name; break;
        }
    }
}

TEST_P(DensityTest, ThePlaceAndOuterSizeAsAt96) {
    RECT outer{};
    GetWindowRect(window->Handle(), &outer);
    EXPECT_EQ((Rect{int(outer.left), int(outer.top), int(outer.right - outer.left), int(outer.bottom - outer.top)}),
              (Rect{342, 120, 331, 388}));
}

// The scaled controls cover 281 x 353 scaled; the client area of the outer
// size is smaller both ways.
TEST_P(DensityTest, ScrollBarsOverTheScaledControls) {
    HWND form = window->Handle();
    const int zero = GetParam().zeroHeight;
    RECT client{};
    GetClientRect(form, &client);
    for (const auto& [bar, object, extent, page] :
         {std::tuple{SB_HORZ, OBJID_HSCROLL, Scaled(281, zero), int(client.right)},
          std::tuple{SB_VERT, OBJID_VSCROLL, Scaled(353, zero), int(client.bottom)}}) {
        ASSERT_LT(page, extent);
        SCROLLBARINFO shown{};
        shown.cbSize = sizeof shown;
        ASSERT_TRUE(GetScrollBarInfo(form, object, &shown));
        EXPECT_FALSE(shown.rgstate[0] & STATE_SYSTEM_INVISIBLE);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(form, bar, &info));
        EXPECT_EQ(info.nMax + 1 - info.nMin, extent);
        EXPECT_EQ(int(info.nPage), page);
    }
}

INSTANTIATE_TEST_SUITE_P(At120, DensityTest, testing::Values(k120), test::RowName);
INSTANTIATE_TEST_SUITE_P(At192, DensityTest, testing::Values(k192), test::RowName);

} // namespace
