#include "platform/window/window_picture.h"

#ifndef _WIN32
#include <glob.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// A graphics card the user may draw with: a DRM render node. Without one, OpenGL is Mesa's software
// rasteriser, which costs far more memory and time than the surface's shared memory.
bool render_node_usable() {
#ifdef _WIN32
    return true;  // Windows draws through its graphics card's own driver
#else
    glob_t found{};
    bool usable = false;
    if (glob("/dev/dri/renderD*", 0, nullptr, &found) == 0)
        for (std::size_t i = 0; i < found.gl_pathc && !usable; ++i)
            usable = access(found.gl_pathv[i], R_OK | W_OK) == 0;
    globfree(&found);
    return usable;
#endif
}

// An X display on another machine draws OpenGL indirectly, through the network.
bool local_display() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return true;  // Wayland or a console driver
    const std::string_view d(display);
    // ":0" and "unix:0" count as local; "host:0" and even "localhost:10.0" do not.
    return d.front() == ':' || d.starts_with("unix:");
}

bool asked_for(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

void choose_window_acceleration() {
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    // Naming "software" does not count as a wish for acceleration; the choice then falls to the
    // two probes.
    const bool named = driver && *driver && std::strcmp(driver, "software") != 0;
    const bool accelerated = named || (render_node_usable() && local_display());
    if (!asked_for("SDL_FRAMEBUFFER_ACCELERATION"))
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated ? "1" : "0", SDL_HINT_DEFAULT);
}

bool WindowPicture::output_size(int& w, int& h) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    w = surface->w;
    h = surface->h;
    return true;
}

bool WindowPicture::show(Machine& m, const CaptionStrip::Image* strip) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made anew after a resize
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    const int strip_rows = strip ? CaptionStrip::kHeight : 0;
    const int k = std::max(1, std::min(surface->w / kScreenWidth, surface->h / (kScreenHeight + strip_rows)));
    rect_ = SDL_Rect{std::max(0, (surface->w - kScreenWidth * k) / 2),
                     std::max(0, (surface->h - (kScreenHeight + strip_rows) * k) / 2), kScreenWidth * k,
                     kScreenHeight * k};
    const SDL_PixelFormat* format = surface->format;
    const int bytes = format->BytesPerPixel;
    std::array<Uint32, 16> colour{};
    for (std::size_t i = 0; i < colour.size(); ++i)
        colour[i] = SDL_MapRGB(format, kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b);
    const int width = std::min(rect_.w, surface->w - rect_.x);
    const int height = std::min(rect_.h + strip_rows * k, surface->h - rect_.y);
    // The border around the picture and its strip, black.
    const Uint32 black = SDL_MapRGB(format, 0, 0, 0);
    auto fill = [&](int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(surface, &r, black);
    };
    fill(0, 0, surface->w, rect_.y);
    fill(0, rect_.y + height, surface->w, surface->h - rect_.y - height);
    fill(0, rect_.y, rect_.x, height);
    fill(rect_.x + width, rect_.y, surface->w - rect_.x - width, height);
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return false;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const int pitch = surface->pitch;
    // Each picture row composed once, widened k times, then copied to the k-1 rows below it: one row
    // of colour numbers at a time, no whole image beside the surface; then the strip's rows.
    std::array<std::uint8_t, kScreenWidth> src{};
    for (int y = 0; y < kScreenHeight + strip_rows && y * k < height; ++y) {
        if (y < kScreenHeight) compose_row(m, y, src);
        else std::copy_n(strip->begin() + (y - kScreenHeight) * kScreenWidth, kScreenWidth, src.begin());
        Uint8* row = pixels + (rect_.y + y * k) * pitch + rect_.x * bytes;
        if (bytes == 4) {
            auto* out = reinterpret_cast<Uint32*>(row);
            for (int x = 0, sx = 0; x < width; ++sx) {
                const Uint32 c = colour[src[sx] & 0x0F];
                for (const int end = std::min(width, x + k); x < end; ++x) out[x] = c;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                const Uint32 c = colour[src[x / k] & 0x0F];
                std::memcpy(row + x * bytes, &c, static_cast<std::size_t>(bytes));  // little-endian
            }
        }
        for (int r = 1; r < k && y * k + r < height; ++r)
            std::memcpy(row + r * pitch, row, static_cast<std::size_t>(width * bytes));
    }
    if (locked) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurface(window_) == 0;
}

}  // namespace platform
