// Draws every glyph of the two stroked fonts at the sizes the game uses, and some of the game's texts
// at its line spacings, into a 640×480 palette PNG for judging the fonts by eye.
//   font_sheet OUT.png [ZOOM [X Y W H]]   (a zoomed part of the sheet, for a closer look)
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/kamenicky.h"

using namespace platform;

namespace {

struct Rect {
    int x, y, w, h;
};

bool write_png(const char* path, const Framebuffer& fb, int zoom, Rect r) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    const int w = r.w * zoom, h = r.h * zoom;
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = {kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    std::vector<png_byte> row(w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) row[x] = fb.at(r.x + x / zoom, r.y + y / zoom);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

std::string k(const char* utf8) { return utf8_to_kamenicky(utf8); }

// Every glyph, each followed by a space, wrapped at the right edge.
int glyph_rows(Graphics& g, int y, int line) {
    std::vector<int> codes;
    for (int c = 32; c <= 126; ++c) codes.push_back(c);
    for (int c = 0x80; c <= 0xAB; ++c) codes.push_back(c);
    for (int c = 0x10; c <= 0x13; ++c) codes.push_back(c);
    int x = 4;
    for (int c : codes) {
        const std::string s{static_cast<char>(c)};
        const int w = g.text_width(s) + g.text_width(" ");
        if (x + w > kScreenWidth - 4) {
            x = 4;
            y += line;
        }
        g.out_text_xy(x, y, s);
        x += w;
    }
    return y + line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [ZOOM [X Y W H]]\n", argv[0]);
        return 2;
    }
    const int zoom = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    Rect part{0, 0, kScreenWidth, kScreenHeight};
    if (argc > 6) part = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    static Framebuffer fb;
    Graphics g(fb);
    g.reset_state();
    g.set_bk_colour(1);
    g.clear_device();
    g.set_text_justify(HJustify::left, VJustify::bottom);

    int y = 12;
    const struct {
        int font, size, line, colour;
    } sets[] = {{2, 4, 11, 15}, {2, 5, 13, 14}, {2, 6, 15, 11}, {5, 0, 25, 15}};
    for (const auto& s : sets) {
        g.set_text_style(s.font, 0, s.size);
        g.set_colour(s.colour);
        y = glyph_rows(g, y + s.line - 10, s.line) - s.line + 12;
    }

    g.set_text_justify(HJustify::centre, VJustify::centre);
    g.set_text_style(5, 0, 0);
    g.set_colour(14);
    const char* description[] = {"Nacházíš se na pozemcích B.,", "které leží na absolutní rovině.",
                                 "Jsou opravdu rozlehlé.", "ČŘŠÚ Žádný Ťuk, Ďábel, Ňouma."};
    int ty = y + 14;
    for (int i = 0; i < 3; ++i) g.out_text_xy(160, ty + 31 * i, k(description[i]));
    const char* tight[] = {"Vzor všech amerických kapitalistů.", "Útočí: jízdného ? gypy, jíjí.",
                           "ČŘŠÚ ŽÝÁÍÉ Ďábel Ťuk Ňouma Ľubo", "Stáváte se Nelem Voskem, jedinou kladnou,"};
    for (int i = 0; i < 4; ++i) g.out_text_xy(470, ty + 25 * i, k(tight[i]));

    g.set_text_style(2, 0, 4);
    g.set_colour(15);
    const char* small[] = {"Korvel Times od tebe odkoupil autorská práva", "Výpis nasbíraných a",
                           "získaných věcí :", "Čekám na stisk libovolné klávesy...",
                           "\x12  Hrubá síla      \x13", "\x10  Hrubá síla      \x11"};
    int sy = ty + 90;
    for (int i = 0; i < 4; ++i) g.out_text_xy(160, sy + 10 * i, k(small[i]));
    g.out_text_xy(160, sy + 45, k(small[4]));
    g.out_text_xy(160, sy + 57, k(small[5]));
    g.set_text_style(2, 0, 5);
    g.out_text_xy(160, sy + 75, k("Chcete něco říci na svou obhajobu?"));
    g.set_colour(11);
    g.out_text_xy(80, sy + 90, k("Nahoru"));
    g.set_colour(12);
    g.out_text_xy(80, sy + 90, k("N     "));
    g.set_colour(11);
    g.out_text_xy(200, sy + 90, k("Prozkoumej"));
    g.set_colour(12);
    g.out_text_xy(200, sy + 90, k("P         "));
    g.set_text_style(2, 0, 6);
    g.set_colour(14);
    g.out_text_xy(470, sy + 45, k("Ďáblova Řeka: 12:05:33"));
    g.out_text_xy(470, sy + 65, k("Žluťoučký kůň úpěl ódy."));
    g.out_text_xy(470, sy + 85, k("Ľubo, ďábel, ť, ľ, Ĺ ĺ Ô ô ä ü"));

    if (!write_png(argv[1], fb, zoom, part)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
