#pragma once
// The program's icon at another size than its own 32 x 32 picture, without
// blur: every pixel of the new size takes the colour of the source pixel
// under its centre (nearest neighbour), so no colour is ever mixed. 16 keeps
// every second pixel; 64, 128 and 256 make each source pixel a square of 2,
// 4 and 8; at 20, 22, 24, 40 and 48, no whole ratio of 32, some rows and
// columns of the picture come out one pixel wider than the others.
//   SourcePixel(x, size 16, source 32) -> 2x + 1 - 1 = 2x: 0, 2, 4, ... 30
//   SourcePixel(1, 24, 32)  -> (2 + 1) x 32 / 48 = 2 (the edge would be 1)
//   SourcePixel(23, 24, 32) -> 47 x 32 / 48 = 31.33 -> 31
//   SourcePixel(x, 64, 32)  -> x / 2

namespace packaging {

constexpr int SourcePixel(int x, int size, int sourceSize) { return (2 * x + 1) * sourceSize / (2 * size); }

} // namespace packaging
