#pragma once
// The window on a display of another density than the 96 pixels per inch its
// positions, sizes and fonts are given for. A toolkit that scales by itself
// needs none of this; one that leaves the program to do it (Win32, for a
// program that declares itself aware of the density) builds the window so:
//
// 1. The window font's pixel height times density / 96, to the nearest pixel:
//      WindowFontHeight(11, 96) -> 11    (11, 120) -> 14    (11, 144) -> 17
//      (11, 192) -> 22
// 2. The height of the digit "0" is measured in that font; r = height / 13.
//    At 13 nothing more is scaled (DensityScale(13).Scales() is false).
// 3. Every control's edges are multiplied by r, to the nearest pixel, and its
//    size follows from the scaled edges; with "0" 16 pixels high (r = 16/13):
//      Bounds{184, 24, 81, 21}  -> {226, 30, 100, 25}
//      Bounds{8, 288, 182, 32}  -> {10, 354, 224, 40}
//    A font of a control's own has its point size at this density multiplied
//    by r, to the nearest point, and is made at this density again:
//      OwnFontHeight(13 px, 120 dpi) -> 8 pt -> 10 pt -> 17 px
//      OwnFontHeight(11 px, 120 dpi) -> 7 pt -> 9 pt  -> 15 px
//    With "0" 13 pixels high the own fonts keep their pixel heights.
// 4. The window's own position and outer size are not scaled; where the
//    scaled controls no longer fit, the window scrolls over Extent().
// Every rounding is to the nearest, halves away from zero.

#include "rules/geometry.h"

#include <vector>

namespace rules {

// a * b / c to the nearest whole number, halves away from zero; c > 0.
int ScaledRound(int a, int b, int c);

int WindowFontHeight(int pixelHeight, int density);

class DensityScale {
public:
    explicit DensityScale(int measuredTextHeight, int density = 96)
        : measured_(measuredTextHeight), density_(density) {}

    bool Scales() const;
    int Edge(int edge) const;
    Rect Bounds(const Rect& bounds) const;
    // The pixel height of a font of a control's own, given at 96 pixels per inch.
    int OwnFontHeight(int pixelHeight) const;
    // The part of the client area that the scaled controls cover.
    Size Extent(const std::vector<Rect>& bounds) const;

private:
    int measured_;
    int density_;
};

} // namespace rules
