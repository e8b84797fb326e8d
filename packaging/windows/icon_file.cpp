// Build-time tool: the program's icon as a Windows icon file, the MAINICON
// resource of the Windows program, at the sizes Windows asks for, from the
// one 32 x 32 picture compiled in (MAINICON.xpm). It needs no toolkit, so
// that a cross build can make it with the build machine's compiler.
//
//   icon_file <output.ico> <size>...
//     -> one image per size, 16 colours (the picture's palette), fully
//        opaque, each pixel the source pixel under its centre (SourcePixel)
// Exit code 1 with a message on stderr when the picture cannot be read or
// the file cannot be written.

#include "packaging/icon_sampling.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

#include "packaging/MAINICON.xpm"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB, in the picture's order
    std::vector<std::uint8_t> pixels;    // palette indices, row by row from the top
};

bool ReadPicture(Picture& picture) {
    int colours = 0;
    int perPixel = 0;
    std::istringstream header(MAINICON_xpm[0]);
    header >> picture.width >> picture.height >> colours >> perPixel;
    if (!header || perPixel != 1 || colours < 1 || colours > 16)
        return false;
    std::map<char, std::uint8_t> index;
    for (int i = 0; i < colours; ++i) {
        // "<key> c #RRGGBB": the key itself may be "#".
        const std::string line = MAINICON_xpm[1 + i];
        const std::size_t hash = line.find(" c #", 1);
        if (line.size() < 4 || hash == std::string::npos)
            return false;
        index[line[0]] = std::uint8_t(i);
        picture.palette.push_back(std::uint32_t(std::strtoul(line.c_str() + hash + 4, nullptr, 16)));
    }
    for (int y = 0; y < picture.height; ++y) {
        const std::string row = MAINICON_xpm[1 + colours + y];
        if (int(row.size()) != picture.width)
            return false;
        for (const char c : row) {
            const auto at = index.find(c);
            if (at == index.end())
                return false;
            picture.pixels.push_back(at->second);
        }
    }
    return true;
}

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// One image of the file: a device-independent bitmap of 4 bits a pixel, its
// rows from the bottom up and each padded to 4 bytes, followed by an empty
// transparency mask (every pixel opaque).
std::vector<std::uint8_t> Image(const Picture& picture, int size) {
    std::vector<std::uint8_t> image;
    const int colourRow = ((size * 4 + 31) / 32) * 4;
    const int maskRow = ((size + 31) / 32) * 4;
    Put32(image, 40);            // BITMAPINFOHEADER
    Put32(image, std::uint32_t(size));
    Put32(image, std::uint32_t(size * 2)); // the picture and its mask
    Put16(image, 1);
    Put16(image, 4);
    Put32(image, 0);             // no compression
    Put32(image, std::uint32_t((colourRow + maskRow) * size));
    Put32(image, 0);
    Put32(image, 0);
    Put32(image, 16);
    Put32(image, 0);
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t rgb = i < int(picture.palette.size()) ? picture.palette[std::size_t(i)] : 0;
        image.push_back(std::uint8_t(rgb));        // blue
        image.push_back(std::uint8_t(rgb >> 8));   // green
        image.push_back(std::uint8_t(rgb >> 16));  // red
        image.push_back(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(std::size_t(colourRow), 0);
        const int sy = packaging::SourcePixel(y, size, picture.height);
        for (int x = 0; x < size; ++x) {
            const int sx = packaging::SourcePixel(x, size, picture.width);
            const std::uint8_t colour = picture.pixels[std::size_t(sy * picture.width + sx)];
            row[std::size_t(x / 2)] |= x % 2 == 0 ? std::uint8_t(colour << 4) : colour;
        }
        image.insert(image.end(), row.begin(), row.end());
    }
    image.insert(image.end(), std::size_t(maskRow * size), 0);
    return image;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "icon_file: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3)
        return Fail("usage: icon_file <output.ico> <size>...");
    Picture picture;
    if (!ReadPicture(picture))
        return Fail("cannot read the picture MAINICON.xpm");
    std::vector<std::vector<std::uint8_t>> images;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 256)
            return Fail(std::string("not an icon size: ") + argv[i]);
        sizes.push_back(size);
        images.push_back(Image(picture, size));
    }
    // ICONDIR, then one ICONDIRENTRY an image, then the images.
    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, unsigned(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        file.push_back(std::uint8_t(sizes[i] == 256 ? 0 : sizes[i]));
        file.push_back(std::uint8_t(sizes[i] == 256 ? 0 : sizes[i]));
        file.push_back(16);
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 4);
        Put32(file, std::uint32_t(images[i].size()));
        Put32(file, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const auto& image : images)
        file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    if (!out)
        return Fail(std::string("cannot write ") + argv[1]);
    return 0;
}
