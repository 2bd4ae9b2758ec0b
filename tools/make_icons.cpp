// Writes the programs' icon at the sizes an icon theme asks for, as PNG files in the theme's layout:
//   make_icons DIR   (writes DIR/16x16/apps/korvel.png … DIR/256x256/apps/korvel.png)
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/drawing/icon.h"

namespace {

bool write_png(const std::string& path, int size) {
    const std::vector<std::uint32_t> px = platform::icon_pixels(size);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t p = px[static_cast<std::size_t>(y) * size + x];
            for (int c = 0; c < 4; ++c)
                row[x * 4 + c] = static_cast<png_byte>(p >> (c == 3 ? 24 : 16 - 8 * c));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons DIR\n");
        return 2;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::filesystem::path dir =
            std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!write_png((dir / "korvel.png").string(), size)) {
            std::fprintf(stderr, "make_icons: cannot write in %s\n", dir.string().c_str());
            return 1;
        }
    }
    return 0;
}
