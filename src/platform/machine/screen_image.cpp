/*
 * Turns the machine's screen into one colour number per pixel and, where libpng is built in,
 * writes such an image out as a palette PNG. Text mode draws the console's glyphs; graphics mode
 * copies the framebuffer and draws the pointer into the copy, so the framebuffer keeps its own
 * pixels. The record of the last shown state is compared before a redraw and is to be taken again
 * once the new image is shown.
 */
#include "platform/machine/screen_image.h"

#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <cstdio>

#include "platform/drawing/fonts.h"
#include "platform/files.h"

namespace platform {

namespace {

void compose_console(const TextConsole& console, ScreenImage& out) {
    // Only lit glyph pixels are written below, so this gives the rest colour 0 and clears what an
    // earlier image left.
    out.fill(0);
    for (int row = 0; row < TextConsole::kRows; ++row) {
        for (int col = 0; col < TextConsole::kColumns; ++col) {
            const TextConsole::Cell cell = console.cells()[row * TextConsole::kColumns + col];
            const std::uint8_t* glyph = font8x8_glyph(cell.code);
            for (int r = 0; r < 16; ++r) {
                const std::uint8_t bits = glyph[r / 2];  // 8×16 cells: every glyph row twice
                for (int c = 0; c < 8; ++c)
                    if ((bits >> (7 - c)) & 1) out[(row * 16 + r) * kScreenWidth + col * 8 + c] = cell.colour;
            }
        }
    }
}

void overlay_pointer(const MouseDriver& mouse, ScreenImage& out) {
    const int left = mouse.x - mouse.hot_x;
    const int top = mouse.y - mouse.hot_y;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            const int x = left + c, y = top + r;
            // Near an edge the 16×16 square reaches outside the screen; without this test the
            // index would leave the array.
            if (!Framebuffer::inside(x, y)) continue;
            const bool and_bit = (mouse.masks[r] >> (15 - c)) & 1;
            const bool xor_bit = (mouse.masks[16 + r] >> (15 - c)) & 1;
            std::uint8_t& p = out[y * kScreenWidth + x];
            // On colour 1, mask bits 1/0 (AND/XOR) keep 1, 0/0 give 0, 0/1 give 15 and 1/1 invert
            // it to 14.
            p = static_cast<std::uint8_t>(((and_bit ? p : 0) ^ (xor_bit ? 0x0F : 0)) & 0x0F);
        }
    }
}

}  // namespace

void compose_screen(Machine& m, ScreenImage& out) {
    if (!m.in_graphics_mode()) {
        compose_console(m.console(), out);
        return;
    }
    out = m.framebuffer().px;
    if (m.mouse().pointer_visible()) overlay_pointer(m.mouse(), out);
}

bool ShownScreen::differs_from(Machine& m) const {
    const bool g = m.in_graphics_mode();
    const MouseDriver& mouse = m.mouse();
    const bool p = mouse.pointer_visible();
    // The mode is compared first because the two generations are separate counters and may be
    // equal by chance.
    return g != graphics || (g ? m.framebuffer().generation : m.console().generation()) != generation ||
           p != pointer || (p && (mouse.x != pointer_x || mouse.y != pointer_y));
}

void ShownScreen::record(Machine& m) {
    graphics = m.in_graphics_mode();
    generation = graphics ? m.framebuffer().generation : m.console().generation();
    pointer = m.mouse().pointer_visible();
    pointer_x = m.mouse().x;
    pointer_y = m.mouse().y;
}

#ifdef __EMSCRIPTEN__
bool write_png(const std::string&, const ScreenImage&) { return false; }  // the browser build has no libpng
#else
bool write_png(const std::string& path, const ScreenImage& image) {
    std::FILE* f = open_stream_for_writing(path);
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    // libpng reports errors by jumping back here, so both structures and the stream are released
    // in this one place.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = png_color{kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    for (int y = 0; y < kScreenHeight; ++y)
        png_write_row(png, const_cast<png_bytep>(image.data() + y * kScreenWidth));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a failed close means a failed image.
    return std::fclose(f) == 0;
}
#endif

}  // namespace platform
