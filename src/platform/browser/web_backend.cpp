#include "platform/browser/web_backend.h"

#include <cstdio>

#include <emscripten.h>
#include <wasm_simd128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/browser/browser_keys.h"
#include "platform/keys.h"
#include "platform/machine/screen_image.h"

namespace platform {

namespace {

// clang-format off
// What the page queued: 0 nothing, 1 a key (event.code and event.key; in ints[0] Ctrl 1, Alt 2, Meta 4,
// Shift 8 and a repeat 16),
// 2 a pointer move, 3 a button down, 4 a button up (x, y, button, and 1 for a finger or a pen, in ints).
EM_JS(int, web_take_event, (int* ints, char* code, int code_size, char* key, int key_size), {
    return Module.korvelWeb.takeEvent(ints, code, code_size, key, key_size);
});
// Resolves after `ms` or at once when an event arrives.
EM_ASYNC_JS(void, web_wait, (int ms), {
    await Module.korvelWeb.wait(ms);
});
// The rectangle x, y, w, h of the whole screen's pixels at rgba is new.
EM_JS(void, web_present, (const std::uint8_t* rgba, int x, int y, int w, int h), {
    Module.korvelWeb.present(rgba, x, y, w, h);
});
EM_JS(void, web_looked, (), {
    Module.korvelWeb.looked();
});
// The page's taps stand for a key while the program waits for one; a name is typed in the page's field.
EM_JS(void, web_waits, (bool any_key, bool name), {
    Module.korvelWeb.waits(any_key, name);
});
// What the screen reads (KeysRead as a number, a choice's characters): the page offers those keys.
EM_JS(void, web_reads_keys, (int what, const char* choices), {
    Module.korvelWeb.readsKeys(what, UTF8ToString(choices));
});
EM_JS(void, web_ending, (int code, int how), {
    Module.korvelWeb.ending(code, how);
});
EM_JS(bool, web_touch_screen, (), {
    return !!Module.fillScreen;
});
EM_JS(void, web_pointer_hidden, (bool hidden), {
    Module.korvelWeb.hideSystemPointer(hidden);
});
EM_JS(void, web_wall_clock, (int* f), {
    const d = new Date();
    const v = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getDay(),
               d.getHours(), d.getMinutes(), d.getSeconds(), Math.floor(d.getMilliseconds() / 10)];
    for (let i = 0; i < v.length; ++i) HEAP32[(f >> 2) + i] = v[i];
});
EM_JS(bool, web_audio_available, (), {
    return Module.korvelWeb.audioAvailable();
});
EM_JS(void, web_speaker, (int frequency), {
    Module.korvelWeb.speaker(frequency);
});
// A caption of a sound (--captions), for the page's strip under the canvas.
EM_JS(void, web_caption, (const char* text), {
    Module.korvelWeb.caption(UTF8ToString(text));
});
EM_JS(void, web_play, (const std::int16_t* samples, int count, int rate), {
    Module.korvelWeb.play(samples, count, rate);
});
// clang-format on

// One channel of the palette, a byte for each colour: the table of a byte swizzle.
constexpr std::array<std::uint8_t, 16> palette_channel(int channel) {
    std::array<std::uint8_t, 16> t{};
    for (int i = 0; i < 16; ++i)
        t[i] = channel == 0 ? kVgaPalette[i].r : channel == 1 ? kVgaPalette[i].g : kVgaPalette[i].b;
    return t;
}
constexpr auto kReds = palette_channel(0), kGreens = palette_channel(1), kBlues = palette_channel(2);

constexpr std::array<std::uint32_t, 16> kRgba = [] {
    std::array<std::uint32_t, 16> t{};
    for (int i = 0; i < 16; ++i)  // bytes R, G, B, A in memory (little endian)
        t[i] = 0xFF000000u | (std::uint32_t(kVgaPalette[i].b) << 16) |
               (std::uint32_t(kVgaPalette[i].g) << 8) | kVgaPalette[i].r;
    return t;
}();

// n colour numbers at `from` as RGBA pixels at `to`, and copied to `keep`: sixteen at a time, each channel
// looked up by a swizzle and the four interleaved.
void to_rgba(const std::uint8_t* from, std::uint8_t* keep, std::uint32_t* to, std::size_t n) {
    const v128_t reds = wasm_v128_load(kReds.data()), greens = wasm_v128_load(kGreens.data());
    const v128_t blues = wasm_v128_load(kBlues.data()), alpha = wasm_i8x16_splat(-1);
    const v128_t low = wasm_i8x16_splat(0x0F);
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const v128_t raw = wasm_v128_load(from + i);
        wasm_v128_store(keep + i, raw);
        const v128_t c = wasm_v128_and(raw, low);
        const v128_t r = wasm_i8x16_swizzle(reds, c), g = wasm_i8x16_swizzle(greens, c);
        const v128_t b = wasm_i8x16_swizzle(blues, c);
        const v128_t rg0 = wasm_i8x16_shuffle(r, g, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
        const v128_t rg1 =
            wasm_i8x16_shuffle(r, g, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
        const v128_t ba0 =
            wasm_i8x16_shuffle(b, alpha, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
        const v128_t ba1 =
            wasm_i8x16_shuffle(b, alpha, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
        wasm_v128_store(to + i, wasm_i16x8_shuffle(rg0, ba0, 0, 8, 1, 9, 2, 10, 3, 11));
        wasm_v128_store(to + i + 4, wasm_i16x8_shuffle(rg0, ba0, 4, 12, 5, 13, 6, 14, 7, 15));
        wasm_v128_store(to + i + 8, wasm_i16x8_shuffle(rg1, ba1, 0, 8, 1, 9, 2, 10, 3, 11));
        wasm_v128_store(to + i + 12, wasm_i16x8_shuffle(rg1, ba1, 4, 12, 5, 13, 6, 14, 7, 15));
    }
    for (; i < n; ++i) {
        keep[i] = from[i];
        to[i] = kRgba[from[i] & 0x0F];
    }
}

class WebBackend final : public Backend {
public:
    Adapter adapter() override { return Adapter::vga; }
    bool open_graphics() override { return true; }
    void pump(InputSink& sink, int timeout_ms) override;
    bool present(Machine& m, bool force) override;
    void quiet_look() override { web_looked(); }
    std::int64_t ticks_ms() override { return static_cast<std::int64_t>(emscripten_get_now()); }
    WallClock wall_clock() override;
    void speaker(int frequency) override { web_speaker(frequency); }
    bool audio_available() override { return web_audio_available(); }
    void play(const SoundClip& clip) override;
    void caption(std::string_view utf8) override { web_caption(std::string(utf8).c_str()); }
    bool sounding() override { return emscripten_get_now() < sounding_until_; }
    // After a wait main's return reaches no one: the runtime is ended here, and the page told the code,
    // with the last screen (a fatal error's message) shown.
    void program_ends(Machine& m, int code) override {
        present(m, true);
        web_ending(code, static_cast<int>(m.ending()));
        emscripten_force_exit(code);
    }
    bool takes_screenshots() override { return false; }  // the page has no PNG writer: F12 is the game's
    void expect_name(bool on) override {
        name_ = on;
        web_waits(false, name_);
    }
    void awaits_key(bool on) override { web_waits(on, name_); }
    void reads_keys(KeysRead what, std::string_view choices) override {
        if (what == reads_ && choices == choices_) return;  // the place loop says it at every pass
        reads_ = what;
        choices_ = choices;
        web_reads_keys(static_cast<int>(what), choices_.c_str());
    }

    // The whole screen composed, converted and put anew: what a present costs at most.
    void show_all() {
        if (!machine_) return;
        canvas_blank_ = true;
        shown_ = ShownScreen{};
        present(*machine_, true);
    }

private:
    struct Box {
        int left, right, top, bottom;
    };
    bool take_one(InputSink& sink);
    void put(const Box& b);  // converts b and puts it on the canvas

    Machine* machine_ = nullptr;
    ScreenImage image_{};                  // the screen composed, when the framebuffer alone is not it
    const ScreenImage* screen_ = &image_;  // what is shown now: image_ or the framebuffer itself
    ScreenImage on_canvas_{};  // what the canvas shows, so only changed rows are converted and put
    bool canvas_blank_ = true;
    std::array<std::uint32_t, kScreenWidth * kScreenHeight> rgba_{};
    ShownScreen shown_;
    bool pointer_hidden_ = false;
    bool name_ = false;  // a typed name is read
    // The pointer moved last by a finger or a pen (from the start on a touch screen): no arrow is drawn
    // where it tapped.
    bool finger_ = web_touch_screen();
    KeysRead reads_ = KeysRead::any;
    std::string choices_;
    double last_present_ = -1e9;
    double sounding_until_ = 0;
};

WallClock WebBackend::wall_clock() {
    int f[8] = {};
    web_wall_clock(f);
    WallClock c;
    c.date = Date{f[0], f[1], f[2], f[3]};
    c.time = TimeOfDay{static_cast<unsigned>(f[4]), static_cast<unsigned>(f[5]), static_cast<unsigned>(f[6]),
                       static_cast<unsigned>(f[7])};
    return c;
}

bool WebBackend::take_one(InputSink& sink) {
    int ints[4] = {};
    char code[32], key[64];
    const int type = web_take_event(ints, code, sizeof code, key, sizeof key);
    if (type == 0) return false;
    if (type == 1) {
        BrowserKey k;
        k.code = code;
        k.key = key;
        k.ctrl = ints[0] & 1;
        k.alt = ints[0] & 2;
        k.meta = ints[0] & 4;
        k.shift = ints[0] & 8;
        const KeyModifiers mods{k.shift, k.ctrl, (ints[0] & 16) != 0};
        const std::string codes = dos_keys_for(k);
        if (codes.size() == 1) sink.take(InputEvent::key_of(static_cast<std::uint8_t>(codes[0]), 0, mods));
        else if (codes.size() == 2)
            sink.take(InputEvent::key_of(kExtendedKey, static_cast<std::uint8_t>(codes[1]), mods));
        return true;
    }
    finger_ = ints[3] != 0;
    sink.take(InputEvent::pointer_at(ints[0], ints[1]));
    // The page's buttons: 0 left, 1 middle, 2 right.
    const int button = ints[2] == 0 ? 0 : ints[2] == 1 ? 2 : ints[2] == 2 ? 1 : -1;
    if (type != 2 && button >= 0) sink.take(InputEvent::button_of(button, type == 3));
    return true;
}

void WebBackend::pump(InputSink& sink, int timeout_ms) {
    if (take_one(sink)) {
        while (take_one(sink)) {}
        return;
    }
    if (timeout_ms <= 0) return;
    web_wait(timeout_ms);
    while (take_one(sink)) {}
}

WebBackend* the_backend = nullptr;

// The leftmost column below `limit` where rows a and b differ, else limit: eight pixels at a time.
int left_difference(const std::uint8_t* a, const std::uint8_t* b, int limit) {
    int x = 0;
    for (std::uint64_t u = 0, v = 0; x + 8 <= limit; x += 8) {
        std::memcpy(&u, a + x, 8);
        std::memcpy(&v, b + x, 8);
        if (u != v) break;
    }
    while (x < limit && a[x] == b[x]) ++x;
    return x;
}

// One past the rightmost column at or above `limit` where rows a and b differ, else limit.
int right_difference(const std::uint8_t* a, const std::uint8_t* b, int limit) {
    int x = kScreenWidth;
    for (std::uint64_t u = 0, v = 0; x - 8 >= limit; x -= 8) {
        std::memcpy(&u, a + x - 8, 8);
        std::memcpy(&v, b + x - 8, 8);
        if (u != v) break;
    }
    while (x > limit && a[x - 1] == b[x - 1]) --x;
    return x;
}

void WebBackend::put(const Box& b) {
    for (int y = b.top; y < b.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * kScreenWidth;
        const std::size_t n = static_cast<std::size_t>(b.right - b.left);
        to_rgba(&(*screen_)[row + b.left], &on_canvas_[row + b.left], &rgba_[row + b.left], n);
    }
    web_present(reinterpret_cast<const std::uint8_t*>(rgba_.data()), b.left, b.top, b.right - b.left,
                b.bottom - b.top);
}

bool WebBackend::present(Machine& m, bool force) {
    machine_ = &m;
    const MouseDriver& mouse = m.mouse();
    if (mouse.started != pointer_hidden_) {
        web_pointer_hidden(mouse.started);
        pointer_hidden_ = mouse.started;
    }
    if (!shown_.differs_from(m)) return true;
    const double now = emscripten_get_now();
    if (!force && now - last_present_ < 15) return false;  // at most once a display frame
    last_present_ = now;
    // The framebuffer is read in place unless a pointer or the text console has to be composed.
    if (m.in_graphics_mode() && (!m.mouse().pointer_visible() || finger_)) {
        screen_ = &m.framebuffer().px;
    } else {
        compose_screen(m, image_);
        screen_ = &image_;
    }
    shown_.record(m);
    if (canvas_blank_) {
        canvas_blank_ = false;
        put({0, kScreenWidth, 0, kScreenHeight});
        return true;
    }
    // One rectangle around every changed pixel: a frame costs the browser much the same whatever its size.
    // A changed row is searched only outside the columns the rectangle already holds.
    Box box{kScreenWidth, 0, kScreenHeight, 0};
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * kScreenWidth;
        const std::uint8_t* now = &(*screen_)[row];
        const std::uint8_t* was = &on_canvas_[row];
        if (std::memcmp(now, was, kScreenWidth) == 0) continue;
        box.left = left_difference(now, was, box.left);
        box.right = right_difference(now, was, box.right);
        box.top = std::min(box.top, y);
        box.bottom = y + 1;
    }
    if (box.left < box.right) put(box);
    return true;
}

void WebBackend::play(const SoundClip& clip) {
    if (clip.samples.empty() || clip.rate <= 0) return;
    web_play(clip.samples.data(), static_cast<int>(clip.samples.size()), clip.rate);
    sounding_until_ = emscripten_get_now() + static_cast<double>(clip.samples.size()) * 1000 / clip.rate;
}

}  // namespace

// The page's measure of a present, end to end (tools/web_bench.py).
extern "C" EMSCRIPTEN_KEEPALIVE void korvel_show_all() {
    if (the_backend) the_backend->show_all();
}

std::unique_ptr<Backend> create_web_backend() {
    auto backend = std::make_unique<WebBackend>();
    the_backend = backend.get();
    return backend;
}

}  // namespace platform
