// Draws every glyph of the two stroked fonts at the sizes the game uses, and some of the game's texts
// at its line spacings, into a palette PNG for judging the fonts by eye: two 640×480 pages one above
// the other, the second with the hardest words of the small font at sizes 4, 5 and 6.
//   font_sheet OUT.png [ZOOM [X Y W H]]   (a zoomed part of the 640×960 sheet, for a closer look)
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/drawing/fonts.h"
#include "platform/drawing/framebuffer.h"
#include "platform/drawing/graphics.h"
#include "platform/kamenicky.h"

using namespace platform;

namespace {

struct Rect {
    int x, y, w, h;
};

// The two pages, the second below the first.
struct Sheet {
    const Framebuffer& top;
    const Framebuffer& bottom;
    int at(int x, int y) const { return y < kScreenHeight ? top.at(x, y) : bottom.at(x, y - kScreenHeight); }
};

bool write_png(const char* path, const Sheet& fb, int zoom, Rect r) {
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
        for (int x = 0; x < w; ++x) row[x] = static_cast<png_byte>(fb.at(r.x + x / zoom, r.y + y / zoom));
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

// Words and lines where letters are most easily taken for others, on the line spacings of the game.
void hardest_words(Graphics& g) {
    static const char* const words[] = {"klávesy",
                                        "jistě",
                                        "až",
                                        "ůl",
                                        " Zadej jméno souboru :",
                                        "101 $.",
                                        "1000000",
                                        "Výpis nasbíraných a",
                                        "na za oko",
                                        "ocel, cena, Čech",
                                        "Příliš žluťoučký kůň úpěl ďábelské ódy",
                                        "Sever Jih Západ Východ Útok"};
    g.set_text_justify(HJustify::left, VJustify::centre);
    const struct {
        int size, x, y, line, colour;
    } sets[] = {{4, 8, 12, 10, 15}, {5, 8, 150, 13, 14}, {6, 8, 320, 16, 11}};
    for (const auto& s : sets) {
        g.set_text_style(2, 0, s.size);
        g.set_colour(s.colour);
        for (int i = 0; i < 12; ++i) g.out_text_xy(s.x + (i % 2) * 320, s.y + s.line * (i / 2), k(words[i]));
    }

    // the bin menu, the money row over its list row, and every glyph on lines 10 pixels apart
    g.set_text_justify(HJustify::centre, VJustify::centre);
    g.set_text_style(2, 0, 4);
    g.set_colour(15);
    const char* bin[] = {"Čekám na stisk klávesy o nebo d", "pro podrobnější popis věcí v koši.",
                         "Stiskem jaké-koli klávesy ukončíte volbu."};
    for (int i = 0; i < 3; ++i) g.out_text_xy(160, 80 + 10 * i, k(bin[i]));
    g.out_text_xy(475, 80, k("\x12  Peníze          \x13"));
    g.out_text_xy(475, 80, "         $ 100000");
    g.out_text_xy(475, 100, k("\x10  Peníze          \x11"));
    g.out_text_xy(475, 100, "         $ 100000");
    g.set_text_justify(HJustify::left, VJustify::centre);
    g.set_colour(10);
    glyph_rows(g, 240, 10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [ZOOM [X Y W H]]\n", argv[0]);
        return 2;
    }
    const int zoom = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    Rect part{0, 0, kScreenWidth, 2 * kScreenHeight};
    if (argc > 6) part = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    static Framebuffer fb, second;
    Graphics g(fb);
    g.reset_state();
    g.set_bk_colour(1);
    g.clear_device();
    g.set_text_justify(HJustify::left, VJustify::bottom);

    // every glyph, at every size the game draws the font at
    int y = 0;
    const struct {
        int font, size, line, colour;
    } sets[] = {{2, 4, 11, 15}, {2, 5, 13, 14}, {2, 6, 16, 11}, {5, 0, 24, 15}};
    for (const auto& s : sets) {
        g.set_text_style(s.font, 0, s.size);
        g.set_colour(s.colour);
        y = glyph_rows(g, y + g.text_height() + 3, s.line) - s.line + stroked_text_descent(s.font, s.size) +
            1;
    }

    // descriptions in the script font at their line spacings
    g.set_text_justify(HJustify::centre, VJustify::centre);
    g.set_text_style(5, 0, 0);
    g.set_colour(14);
    const char* wide[] = {"Nacházíš se na pozemcích B.,", "které leží na absolutní rovině.",
                          "Jsou opravdu rozlehlé."};
    const int ty = y + 14;
    for (int i = 0; i < 3; ++i) g.out_text_xy(160, ty + 31 * i, k(wide[i]));
    const char* tight[] = {"Vzor všech amerických kapitalistů.", "Útočí: jízdného ? gypy, jíjí.",
                           "ČŘŠÚ Ďábel Ťuk Ňouma Ľubo", "ti však neopatřili kvalitní lékařskou"};
    for (int i = 0; i < 4; ++i) g.out_text_xy(475, ty + 25 * i, k(tight[i]));

    // small-font lines of the dialogs and the inventory
    const int sy = ty + 92;
    g.set_text_style(2, 0, 4);
    g.set_colour(15);
    const char* small[] = {"Korvel Times od tebe odkoupil autorská práva", "Čekám na stisk klávesy o nebo d",
                           "pro podrobnější popis věcí v koši.", "Stiskem jaké-koli klávesy ukončíte volbu."};
    for (int i = 0; i < 4; ++i) g.out_text_xy(160, sy + 10 * i, k(small[i]));
    g.out_text_xy(160, sy + 44, k("\x12  Hrubá síla      \x13"));
    g.out_text_xy(160, sy + 54, k("\x10  Peníze          \x11"));
    g.out_text_xy(475, sy, k("Výpis nasbíraných a"));
    g.out_text_xy(475, sy + 10, k("získaných věcí :"));
    g.set_text_style(2, 0, 5);
    g.out_text_xy(475, sy + 25, k("Chcete něco říci na svou obhajobu?"));
    const char* buttons[] = {"Nahoru", "Polož", "Prozkoumej", "Použij"};
    for (int i = 0; i < 4; ++i) {
        g.set_colour(15);
        g.out_text_xy(370 + 70 * i, sy + 40, k(buttons[i]));
        g.set_colour(12);
        std::string overlay = k(buttons[i]);
        overlay.replace(1, std::string::npos, overlay.size() - 1, ' ');
        g.out_text_xy(370 + 70 * i + (i % 2), sy + 40, overlay);
    }
    g.set_text_style(2, 0, 6);
    g.set_colour(14);
    g.out_text_xy(475, sy + 55, k("Banánová slupka, Ďábel 12:05"));

    // the 8×8 font along the bottom
    g.set_text_justify(HJustify::left, VJustify::top);
    g.set_text_style(0, 0, 1);
    g.set_colour(15);
    std::string all = "\x18\x19\x1a\x1b ";
    for (int c = 32; c <= 126; ++c) all += static_cast<char>(c);
    for (int c = 0x80; c <= 0xAB; ++c) all += static_cast<char>(c);
    for (std::size_t i = 0; i < all.size(); i += 78)
        g.out_text_xy(4, 458 + 10 * static_cast<int>(i / 78), all.substr(i, 78));

    Graphics g2(second);
    g2.reset_state();
    g2.set_bk_colour(1);
    g2.clear_device();
    hardest_words(g2);

    if (!write_png(argv[1], {fb, second}, zoom, part)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
