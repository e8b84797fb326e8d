#pragma once
// The program's icon at another size than its own 32 x 32 picture, without
// blur: every pixel of the new size takes the colour of the source pixel
// under its centre (nearest neighbour), so no colour is ever mixed. 16 keeps
// every second pixel; 64, 128 and 256 make each source pixel a square of 2,
// 4 and 8; at 20, 22, 24, 40 and 48, no whole ratio of 32, some rows and
// columns of the picture come out one pixel wider than the others.
//   SourcePixel(x, 16, 32)  -> centre x + 0.5 at 2x + 1: 1, 3, 5, ... 31
//   SourcePixel(1, 24, 32)  -> 1.5 x 32 / 24 = 2 (the pixel's edge would be 1)
//   SourcePixel(23, 24, 32) -> 23.5 x 32 / 24 = 31.33 -> 31
//   SourcePixel(x, 64, 32)  -> x / 2

namespace packaging {

constexpr int SourcePixel(int x, int size, int sourceSize) { return (2 * x + 1) * sourceSize / (2 * size); }

} // namespace packaging
