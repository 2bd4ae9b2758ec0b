// Drawing costs of the widgets, text, clearing and presentation. Not part of the test suite:
//   cmake --build build --target korvel_benchmarks && build/korvel_benchmarks
#include <benchmark/benchmark.h>

#include <array>

#include "platform/graphics.h"
#include "platform/kamenicky.h"
#include "platform/screen_image.h"
#include "screen/widgets.h"

using namespace platform::literals;

namespace {

struct Screen {
    platform::Framebuffer fb;
    platform::Graphics g{fb};
};

void full_screen_panel(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        screen::panel(s.g, 15, 10, 625, 470, 1);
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
    screen::panel(s.g, 15, 10, 625, 470, 1);
    std::array<std::uint32_t, 640 * 480> argb{};
    std::array<std::uint32_t, 16> palette{};
    for (int i = 0; i < 16; ++i)
        palette[i] = 0xFF000000u | (platform::kVgaPalette[i].r << 16) | (platform::kVgaPalette[i].g << 8) |
                     platform::kVgaPalette[i].b;
    for (auto _ : state) {
        for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = palette[s.fb.px[i] & 15];
        benchmark::DoNotOptimize(argb.data());
    }
}

}  // namespace

BENCHMARK(full_screen_panel);
BENCHMARK(bevelled_box);
BENCHMARK(text_button);
BENCHMARK(line_of_script_text);
BENCHMARK(clear_device);
BENCHMARK(present_conversion);
BENCHMARK_MAIN();
