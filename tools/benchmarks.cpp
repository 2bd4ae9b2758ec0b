// Drawing costs of the widgets, text, clearing and presentation, and the rasteriser against SDL2's own
// software renderer on an 8-bit surface (the same lines, circles, arcs and bars; tools/bench.sh prints
// the ratios). Not part of the test suite:
//   cmake --build build --target korvel_benchmarks && build/korvel_benchmarks
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/drawing/graphics.h"
#include "platform/kamenicky.h"
#include "platform/machine/screen_image.h"
#include "screen/widgets.h"

using namespace platform::literals;

namespace {

// The buffer comes first because g is built on it. Benchmarks create their Screen ahead of the
// timed loop, so its construction is not measured.
struct Screen {
    platform::Framebuffer fb;
    platform::Graphics g{fb};
};

void full_screen_panel(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        screen::panel(s.g, 15, 10, 625, 470, 1);
        // Nothing else reads the pixels, so without this the compiler could drop the drawing as
        // having no effect.
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

void bevelled_box(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        screen::bevelled_box(s.g, 290, 100, 340, 130, 1);
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

void text_button(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        screen::text_button(s.g, 535, 135, 615, 160, {1, 15, 11, 15}, 5, 2, 0, 0, "Prozkoumej");
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

void line_of_script_text(benchmark::State& state) {
    Screen s;
    // Style and justification are set once outside the loop, which leaves just the drawing of the
    // line in the measurement.
    s.g.set_text_style(5, 0, 0);
    s.g.set_text_justify(platform::HJustify::centre, platform::VJustify::centre);
    for (auto _ : state) {
        s.g.out_text_xy(260, 181, "Nacházíš se na pozemcích B.,"_k);
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

void clear_device(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.g.clear_device();
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

// What a window presentation does per frame besides the upload: the palette conversion to ARGB.
void present_conversion(benchmark::State& state) {
    Screen s;
    // Gives the conversion a drawn picture to read instead of an empty buffer.
    screen::panel(s.g, 15, 10, 625, 470, 1);
    std::array<std::uint32_t, 640 * 480> argb{};
    std::array<std::uint32_t, 16> palette{};
    // Packs alpha, red, green and blue from the highest byte down: red 1, green 2, blue 3 become
    // 0xFF010203.
    for (int i = 0; i < 16; ++i)
        palette[i] = 0xFF000000u | (platform::kVgaPalette[i].r << 16) | (platform::kVgaPalette[i].g << 8) |
                     platform::kVgaPalette[i].b;
    for (auto _ : state) {
        // The mask keeps the index inside the 16 palette entries whatever the pixel byte holds.
        for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = palette[s.fb.px[i] & 15];
        benchmark::DoNotOptimize(argb.data());
    }
}

// The shared workloads: fixed pseudo-random shapes all over the screen.
struct Shapes {
    struct Line {
        int x1, y1, x2, y2, colour;
    };
    struct Arc {
        int x, y, start, end, radius, colour;
    };
    std::vector<Line> lines, bars;
    std::vector<Arc> circles, arcs;
    Shapes() {
        std::uint32_t seed = 12345;
        // Returns 0 to n - 1 and needs n above 0. The low eight bits are shifted out because in a
        // generator that wraps at 2^32 they repeat after short periods.
        auto next = [&](int n) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
        };
        for (int i = 0; i < 10000; ++i)
            lines.push_back({next(640), next(480), next(640), next(480), 1 + next(15)});
        for (int i = 0; i < 10000; ++i) bars.push_back({next(600), next(440), 0, 0, 1 + next(15)});
        // The second corner lies 0 to 39 pixels further on, at most at 599 + 39 = 638 and 439 + 39
        // = 478, so bars stay on the screen.
        for (auto& b : bars) b.x2 = b.x1 + next(40), b.y2 = b.y1 + next(40);
        for (int i = 0; i < 1000; ++i) {
            const int r = 1 + next(60);
            // The centre lies between r and 639 - r across, and r and 479 - r down, so circles are
            // not clipped. With r = 60 the x range is 60 to 579.
            circles.push_back({r + next(640 - 2 * r), r + next(480 - 2 * r), 0, 360, r, 1 + next(15)});
            const int start = 90 * next(4);  // the rounded corners' quarters
            arcs.push_back(
                {r + next(640 - 2 * r), r + next(480 - 2 * r), start, start + 90, r, 1 + next(15)});
        }
    }
};
// Built on the first call and kept, so the paired benchmarks share one set.
const Shapes& shapes() {
    static const Shapes s;
    return s;
}

// The surface is declared first because the renderer is created on it; the destructor releases
// them in the opposite order.
struct SdlCanvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SdlCanvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // SDL takes colour components rather than an index, so c is looked up in the palette; it must
    // be 0 to 15.
    void colour(int c) {
        const platform::Rgb rgb = platform::kVgaPalette[c];
        SDL_SetRenderDrawColor(renderer, rgb.r, rgb.g, rgb.b, 255);
    }
};

void lines_ours(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        for (const auto& l : shapes().lines) s.g.set_colour(l.colour), s.g.line(l.x1, l.y1, l.x2, l.y2);
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

void lines_sdl(benchmark::State& state) {
    SdlCanvas c;
    for (auto _ : state) {
        for (const auto& l : shapes().lines)
            c.colour(l.colour), SDL_RenderDrawLine(c.renderer, l.x1, l.y1, l.x2, l.y2);
        // SDL may queue draw calls. Flushing inside the loop makes it carry them out while the
        // time is being taken.
        SDL_RenderFlush(c.renderer);
        benchmark::DoNotOptimize(c.surface->pixels);
    }
}

void bars_ours(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        for (const auto& b : shapes().bars) s.g.set_fill_solid(b.colour), s.g.bar(b.x1, b.y1, b.x2, b.y2);
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

void bars_sdl(benchmark::State& state) {
    SdlCanvas c;
    for (auto _ : state) {
        for (const auto& b : shapes().bars) {
            c.colour(b.colour);
            // The corners are inclusive while SDL_Rect holds a size, hence the + 1: x1 = x2 = 10
            // is a bar one pixel wide.
            const SDL_Rect r{b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1};
            SDL_RenderFillRect(c.renderer, &r);
        }
        SDL_RenderFlush(c.renderer);
        benchmark::DoNotOptimize(c.surface->pixels);
    }
}

void circles_ours(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        for (const auto& a : shapes().circles) s.g.set_colour(a.colour), s.g.circle(a.x, a.y, a.radius);
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

// SDL has no circles: the same midpoint circle's points, gathered and drawn as points.
void circles_sdl(benchmark::State& state) {
    SdlCanvas c;
    std::vector<SDL_Point> points;
    for (auto _ : state) {
        for (const auto& a : shapes().circles) {
            // Keeps the capacity, so the vector soon stops allocating.
            points.clear();
            // Walks one eighth of the circle and mirrors it. Radius 3 gives (3,0), (3,1), (2,2):
            // err goes from -2 to 1, which keeps x, then to 2 as x drops to 2, and the loop ends
            // once y passes x. Mirrored points coincide where y is 0 or equals x, and are then
            // drawn twice.
            int x = a.radius, y = 0, err = 1 - a.radius;
            while (x >= y) {
                for (auto [dx, dy] :
                     {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
                    points.push_back({a.x + dx, a.y + dy});
                ++y;
                if (err < 0) {
                    err += 2 * y + 1;
                } else {
                    // x is lowered first because the new error is computed from the new x.
                    --x;
                    err += 2 * (y - x) + 1;
                }
            }
            c.colour(a.colour);
            SDL_RenderDrawPoints(c.renderer, points.data(), static_cast<int>(points.size()));
        }
        SDL_RenderFlush(c.renderer);
        benchmark::DoNotOptimize(c.surface->pixels);
    }
}

void arcs_ours(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        for (const auto& a : shapes().arcs)
            s.g.set_colour(a.colour), s.g.arc(a.x, a.y, a.start, a.end, a.radius);
        benchmark::DoNotOptimize(s.fb.px.data());
    }
}

// SDL has no arcs: each arc's points, found once beforehand, drawn as points (SDL is spared the angles).
void arcs_sdl(benchmark::State& state) {
    SdlCanvas c;
    std::vector<std::vector<SDL_Point>> arc_points;
    for (const auto& a : shapes().arcs) {
        // A fresh screen per arc, so the scan below finds no pixels of earlier ones.
        Screen s;
        s.g.arc(a.x, a.y, a.start, a.end, a.radius);
        auto& points = arc_points.emplace_back();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (s.fb.at(x, y)) points.push_back({x, y});
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < arc_points.size(); ++i) {
            // arc_points was filled in the order of shapes().arcs, so one index fits both.
            c.colour(shapes().arcs[i].colour);
            SDL_RenderDrawPoints(c.renderer, arc_points[i].data(), static_cast<int>(arc_points[i].size()));
        }
        SDL_RenderFlush(c.renderer);
        benchmark::DoNotOptimize(c.surface->pixels);
    }
}

}  // namespace

// Registered in pairs, ours before SDL's, so that the two results to be compared stand next to
// each other in the output.
BENCHMARK(lines_ours);
BENCHMARK(lines_sdl);
BENCHMARK(circles_ours);
BENCHMARK(circles_sdl);
BENCHMARK(arcs_ours);
BENCHMARK(arcs_sdl);
BENCHMARK(bars_ours);
BENCHMARK(bars_sdl);
BENCHMARK(full_screen_panel);
BENCHMARK(bevelled_box);
BENCHMARK(text_button);
BENCHMARK(line_of_script_text);
BENCHMARK(clear_device);
BENCHMARK(present_conversion);
BENCHMARK_MAIN();
