// MAINICON.ico, the Windows program's icon, as the icon tool writes it: one
// image a size of the list, 4 bits a pixel in the picture's 16 colours,
// opaque, every pixel the colour of the picture's pixel under its centre,
// (x + 0.5) x 32 / size.

#include "row_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

#include "packaging/MAINICON.xpm"

std::vector<unsigned char> File() {
    std::ifstream in(BW_ICON_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Read(const std::vector<unsigned char>& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(at + std::size_t(i));
    return value;
}

// The picture's colour at x, y, as 0xRRGGBB.
std::uint32_t Source(int x, int y) {
    std::map<char, std::uint32_t> colours;
    for (int i = 0; i < 16; ++i) {
        const std::string line = MAINICON_xpm[1 + i];
        // "<key> c #RRGGBB", the key one character (teal's is "#" itself).
        colours[line[0]] = std::uint32_t(std::stoul(line.substr(5, 6), nullptr, 16));
    }
    return colours.at(MAINICON_xpm[17 + y][x]);
}

struct SizeRow : test::Tagged {
    int size;
};

const SizeRow kSizes[] = {{{"16"}, 16},  {{"20"}, 20}, {{"24"}, 24},   {{"32"}, 32},  {{"40"}, 40},
                          {{"48"}, 48},  {{"64"}, 64}, {{"128"}, 128}, {{"256"}, 256}};

class IconFileTest : public testing::TestWithParam<SizeRow> {};

TEST_P(IconFileTest, EveryPixelThePicturesUnderItsCentre) {
    const int size = GetParam().size;
    const std::vector<unsigned char> file = File();
    ASSERT_GE(file.size(), 6u);
    ASSERT_EQ(Read(file, 2, 2), 1u); // an icon
    const std::uint32_t count = Read(file, 4, 2);
    ASSERT_EQ(count, std::size(kSizes));
    std::size_t entry = 0;
    for (; entry < count; ++entry) {
        const int width = file.at(6 + 16 * entry) == 0 ? 256 : file.at(6 + 16 * entry);
        if (width == size)
            break;
    }
    ASSERT_LT(entry, count);
    const std::size_t image = Read(file, 6 + 16 * entry + 12, 4);
    ASSERT_EQ(Read(file, image, 4), 40u);                       // BITMAPINFOHEADER
    ASSERT_EQ(Read(file, image + 4, 4), std::uint32_t(size));
    ASSERT_EQ(Read(file, image + 8, 4), std::uint32_t(2 * size)); // picture and mask
    ASSERT_EQ(Read(file, image + 14, 2), 4u);                   // 4 bits a pixel
    const std::size_t palette = image + 40;
    const std::size_t pixels = palette + 16 * 4;
    const std::size_t row = std::size_t((size * 4 + 31) / 32 * 4);
    const std::size_t mask = pixels + row * std::size_t(size);
    const std::size_t maskRow = std::size_t((size + 31) / 32 * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rows from the bottom up; two pixels a byte, the first in the high half.
            const unsigned char byte = file.at(pixels + std::size_t(size - 1 - y) * row + std::size_t(x / 2));
            const unsigned index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
            // An RGBQUAD: blue, green, red, read little-endian as 0xRRGGBB.
            const std::uint32_t rgb = Read(file, palette + 4 * index, 3);
            const int sx = int((x + 0.5) * 32.0 / size);
            const int sy = int((y + 0.5) * 32.0 / size);
            ASSERT_EQ(rgb, Source(sx, sy)) << "pixel " << x << "," << y;
        }
    }
    for (std::size_t i = 0; i < maskRow * std::size_t(size); ++i)
        ASSERT_EQ(file.at(mask + i), 0u) << "the mask, byte " << i; // opaque
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconFileTest, testing::ValuesIn(kSizes), test::RowName);

} // namespace
