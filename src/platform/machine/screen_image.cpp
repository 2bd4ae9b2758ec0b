/*
 * Builds the screen picture row by row as colour numbers and, where libpng can be had, writes it
 * out as a palette PNG. compose_row takes a row from the text console or from the framebuffer with
 * the pointer laid on top, and compose_screen runs it from top to bottom into one image.
 * ShownScreen::record stores the mode, generation and pointer state that differs_from later
 * compares, so the two must change together. write_png calls libpng through the function table
 * that png_library hands out.
 */
#include "platform/machine/screen_image.h"

#ifndef __EMSCRIPTEN__
#include <png.h>

#include <csetjmp>
#include <optional>
#endif

#include <algorithm>
#include <cstdio>

#include "platform/drawing/fonts.h"
#include "platform/files.h"
#include "platform/program_name.h"
#include "platform/shared_library.h"

namespace platform {

namespace {

void compose_console_row(const TextConsole& console, int y, ScreenRow out) {
    // The loop below writes lit pixels and skips the rest, so without this the caller's old row
    // would show through.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    const int row = y / 16;
    if (row >= TextConsole::kRows) return;  // 25 rows of 16 pixels: black below them
    // For y = 37 the text row is 2 and the glyph row is 5 / 2 = 2, the same as for y = 36.
    const int glyph_row = (y % 16) / 2;     // 8×16 cells: every glyph row twice
    for (int col = 0; col < TextConsole::kColumns; ++col) {
        const TextConsole::Cell cell = console.cells()[row * TextConsole::kColumns + col];
        const std::uint8_t bits = font8x8_glyph(cell.code)[glyph_row];
        for (int c = 0; c < 8; ++c)
            if ((bits >> (7 - c)) & 1) out[col * 8 + c] = cell.colour;
    }
}

void overlay_pointer_row(const MouseDriver& mouse, int y, ScreenRow out) {
    // With mouse.y = 100 and hot_y = 4 the pointer covers rows 96 to 111.
    const int r = y - (mouse.y - mouse.hot_y);
    if (r < 0 || r >= 16) return;
    const int left = mouse.x - mouse.hot_x;
    for (int c = 0; c < 16; ++c) {
        const int x = left + c;
        // Near an edge part of the pointer lies off the screen, and x may be negative; without
        // this test out[x] would leave the row.
        if (!Framebuffer::inside(x, y)) continue;
        const bool and_bit = (mouse.masks[r] >> (15 - c)) & 1;
        const bool xor_bit = (mouse.masks[16 + r] >> (15 - c)) & 1;
        std::uint8_t& p = out[x];
        // AND 1 with XOR 0 keeps the pixel, 0 with 0 gives black, 0 with 1 gives 15, and 1 with 1
        // inverts it (3 becomes 12).
        p = static_cast<std::uint8_t>(((and_bit ? p : 0) ^ (xor_bit ? 0x0F : 0)) & 0x0F);
    }
}

}  // namespace

void compose_row(Machine& m, int y, ScreenRow out) {
    if (!m.in_graphics_mode()) {
        compose_console_row(m.console(), y, out);
        return;
    }
    // Nothing checks y here, so it must lie in 0 to kScreenHeight - 1. The copy comes before the
    // pointer because the masks combine with the pixels already in out.
    const auto* src = m.framebuffer().px.data() + y * kScreenWidth;
    std::copy(src, src + kScreenWidth, out.begin());
    if (m.mouse().pointer_visible()) overlay_pointer_row(m.mouse(), y, out);
}

void compose_screen(Machine& m, ScreenImage& out) {
    for (int y = 0; y < kScreenHeight; ++y)
        compose_row(m, y, ScreenRow(out.data() + y * kScreenWidth, kScreenWidth));
}

bool ShownScreen::differs_from(Machine& m) const {
    const bool g = m.in_graphics_mode();
    const MouseDriver& mouse = m.mouse();
    const bool p = mouse.pointer_visible();
    // The two generations are separate counters, comparable within one mode, so a mode change
    // counts by itself. A hidden pointer's moves are ignored.
    return g != graphics || (g ? m.framebuffer().generation : m.console().generation()) != generation ||
           p != pointer || (p && (mouse.x != pointer_x || mouse.y != pointer_y));
}

void ShownScreen::record(Machine& m) {
    // Set first, as the next line picks the counter by it.
    graphics = m.in_graphics_mode();
    generation = graphics ? m.framebuffer().generation : m.console().generation();
    pointer = m.mouse().pointer_visible();
    pointer_x = m.mouse().x;
    pointer_y = m.mouse().y;
}

#ifdef __EMSCRIPTEN__
bool write_png(const std::string&, const ScreenImage&) { return false; }  // the browser build has no libpng
#else
namespace {

struct Png {
    decltype(&::png_create_write_struct) create_write_struct;
    decltype(&::png_create_info_struct) create_info_struct;
    decltype(&::png_destroy_write_struct) destroy_write_struct;
    decltype(&::png_set_longjmp_fn) set_longjmp_fn;
    decltype(&::png_init_io) init_io;
    decltype(&::png_set_IHDR) set_IHDR;
    decltype(&::png_set_PLTE) set_PLTE;
    decltype(&::png_write_info) write_info;
    decltype(&::png_write_row) write_row;
    decltype(&::png_write_end) write_end;
};

#ifdef _WIN32
const Png* png_library() {  // linked in: the Windows build carries it inside the program
    // Filled by position, so the order must match the fields of Png.
    static const Png linked{&::png_create_write_struct,
                            &::png_create_info_struct,
                            &::png_destroy_write_struct,
                            &::png_set_longjmp_fn,
                            &::png_init_io,
                            &::png_set_IHDR,
                            &::png_set_PLTE,
                            &::png_write_info,
                            &::png_write_row,
                            &::png_write_end};
    return &linked;
}
#else
// libpng (and zlib under it) is loaded at the first shot, not at start: most runs take none, and the
// start is lighter without them.
std::optional<Png> load_png() {
    // Static because the pointers in the returned table lead into the library, which must outlive
    // this call.
    static SharedLibrary library("libpng16.so.16");
    Png p{};
    const bool ok = library.bind(p.create_write_struct, "png_create_write_struct") &&
                    library.bind(p.create_info_struct, "png_create_info_struct") &&
                    library.bind(p.destroy_write_struct, "png_destroy_write_struct") &&
                    library.bind(p.set_longjmp_fn, "png_set_longjmp_fn") &&
                    library.bind(p.init_io, "png_init_io") && library.bind(p.set_IHDR, "png_set_IHDR") &&
                    library.bind(p.set_PLTE, "png_set_PLTE") &&
                    library.bind(p.write_info, "png_write_info") &&
                    library.bind(p.write_row, "png_write_row") && library.bind(p.write_end, "png_write_end");
    if (!ok) {
        std::fprintf(stderr, "%s: no PNG shots: %s (Debian package libpng16-16)\n", program_short_name(),
                     library.error().c_str());
        return std::nullopt;
    }
    return p;
}

// Loaded once; null when libpng cannot be had (said once on standard error).
const Png* png_library() {
    static const std::optional<Png> loaded = load_png();
    return loaded ? &*loaded : nullptr;
}
#endif

}  // namespace

// The library is looked up before the file is opened, so without libpng the path stays untouched.
// A failure after that leaves a partial file, which the caller must remove.
bool write_png(const std::string& path, const ScreenImage& image) {
    const Png* lib = png_library();
    if (!lib) return false;
    std::FILE* f = open_stream_for_writing(path);
    if (!f) return false;
    png_structp png = lib->create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? lib->create_info_struct(png) : nullptr;
    if (!png || !info) {
        lib->destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    // What png_jmpbuf does, through the loaded library.
    if (setjmp(*lib->set_longjmp_fn(png, std::longjmp, sizeof(std::jmp_buf)))) {
        // An error in a libpng call below jumps back to here. The code in between must hold no
        // object with a destructor, as longjmp would skip it.
        lib->destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    lib->init_io(png, f);
    lib->set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                  PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = png_color{kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b};
    // The palette must be set before write_info, which writes it ahead of the rows.
    lib->set_PLTE(png, info, palette, 16);
    lib->write_info(png, info);
    for (int y = 0; y < kScreenHeight; ++y)
        lib->write_row(png, const_cast<png_bytep>(image.data() + y * kScreenWidth));
    lib->write_end(png, nullptr);
    lib->destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may show itself only here.
    return std::fclose(f) == 0;
}
#endif

}  // namespace platform
