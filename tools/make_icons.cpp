// Writes the programs' icon at the sizes an icon theme asks for, as PNG files in the theme's layout:
//   make_icons DIR   (writes DIR/16x16/apps/korvel.png … DIR/256x256/apps/korvel.png)
// and, in DIR/web, the browser app's sizes: icon-192.png, icon-512.png and icon-maskable-512.png (the
// icon inside the middle 70 % of an opaque square, which a launcher may cut to any shape).
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/drawing/icon.h"

namespace {

// The icon drawn `inner` pixels wide in the middle of a black square `size` wide (inner == size: alone).
std::vector<std::uint32_t> padded_icon(int size, int inner) {
    if (inner == size) return platform::icon_pixels(size);
    const std::vector<std::uint32_t> icon = platform::icon_pixels(inner);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size, 0xFF000000u);
    const int at = (size - inner) / 2;
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            const std::uint32_t p = icon[static_cast<std::size_t>(y) * inner + x];
            const std::uint32_t a = p >> 24;
            std::uint32_t out = 0xFF000000u;  // over black: each channel scaled by its alpha
            for (int shift = 0; shift < 24; shift += 8) out |= (((p >> shift) & 0xFFu) * a / 255u) << shift;
            px[static_cast<std::size_t>(y + at) * size + x + at] = out;
        }
    }
    return px;
}

bool write_png(const std::string& path, int size, int inner) {
    const std::vector<std::uint32_t> px = padded_icon(size, inner);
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
        if (!write_png((dir / "korvel.png").string(), size, size)) {
            std::fprintf(stderr, "make_icons: cannot write in %s\n", dir.string().c_str());
            return 1;
        }
    }
    struct WebIcon {
        const char* name;
        int size, inner;
    };
    const std::filesystem::path web = std::filesystem::path(argv[1]) / "web";
    std::error_code ec;
    std::filesystem::create_directories(web, ec);
    for (const WebIcon& i : {WebIcon{"icon-192.png", 192, 192}, WebIcon{"icon-512.png", 512, 512},
                             WebIcon{"icon-maskable-512.png", 512, 358}}) {
        if (!write_png((web / i.name).string(), i.size, i.inner)) {
            std::fprintf(stderr, "make_icons: cannot write in %s\n", web.string().c_str());
            return 1;
        }
    }
    return 0;
}
