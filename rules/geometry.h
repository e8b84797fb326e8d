#pragma once
// Places and sizes of the window's parts, in pixels: a point, a size, and a
// rectangle given by its left and top edges and its size.
//   Rect{184, 24, 81, 21} -> Right() 265, Bottom() 45

namespace rules {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace rules
