#pragma once
// Which scroll bars a window shows over the part its controls cover, and how
// far it scrolls. A bar shows exactly when the controls do not fit in the
// client area the window would have without that bar: the area without any
// bar, less the other bar where that one shows. Of the two ways both bars
// could stand (each one there only because the other takes its room), the
// one without bars is taken: a window large enough for its controls once
// its bars are gone shows none. Scrolled to the end, the controls' far
// edges meet the client area's edges.
//
//   FitScrollBars(content, bare client, bar thickness) -> bars, page, end
//   (281 x 353, 400 x 300, 17) -> vertical;   page 383 x 300, end 0, 53
//   (281 x 353, 250 x 500, 17) -> horizontal; page 250 x 483, end 31, 0
//   (281 x 353, 250 x 300, 17) -> both;       page 233 x 283, end 48, 70
//   (281 x 353, 290 x 360, 17) -> none;       page 290 x 360, end 0, 0
//   (281 x 353, 290 x 350, 17) -> the vertical bar, and the width it takes
//                                 brings the horizontal one; page 273 x 333
//   A client area smaller than the bars -> both, a page of 0 x 0, the end
//                                 at the controls' far edges
// The page is the client area with the bars shown; the end is the furthest
// scroll position, the controls' extent less the page, never below 0.

#include "rules/geometry.h"

namespace rules {

struct ScrollBars {
    bool horizontal = false;
    bool vertical = false;
    Size page;  // the client area that the bars leave
    Point end;  // the furthest position of each bar
    friend bool operator==(const ScrollBars&, const ScrollBars&) = default;
};

// content: the right and bottom edges of the controls; bare: the client
// area without any scroll bar; thickness: the vertical bar's width and the
// horizontal bar's height.
ScrollBars FitScrollBars(Size content, Size bare, Size thickness);

} // namespace rules
