#include "platform/browser/web_backend.h"

#include <cstdio>

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/browser/browser_keys.h"
#include "platform/machine/screen_image.h"
#include "platform/window/sdl_backend.h"

namespace platform {

namespace {

// clang-format off
// What the page queued: 0 nothing, 1 a key (event.code and event.key, modifiers in ints[0]),
// 2 a pointer move, 3 a button down, 4 a button up (x, y, button in ints). With `hold_buttons` only keys
// are taken; pointer events stay queued.
EM_JS(int, web_take_event, (int* ints, char* code, int code_size, char* key, int key_size, bool hold_buttons), {
    return Module.korvelWeb.takeEvent(ints, code, code_size, key, key_size, hold_buttons);
});
// Resolves after `ms` or at once when an event arrives.
EM_ASYNC_JS(void, web_wait, (int ms), {
    await Module.korvelWeb.wait(ms);
});
EM_JS(void, web_present, (const std::uint8_t* rgba), {
    Module.korvelWeb.present(rgba);
});
EM_JS(void, web_looked, (), {
    Module.korvelWeb.looked();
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
EM_JS(void, web_play, (const std::int16_t* samples, int count, int rate), {
    Module.korvelWeb.play(samples, count, rate);
});
// clang-format on

constexpr std::array<std::uint32_t, 16> kRgba = [] {
    std::array<std::uint32_t, 16> t{};
    for (int i = 0; i < 16; ++i)  // bytes R, G, B, A in memory (little endian)
        t[i] = 0xFF000000u | (std::uint32_t(kVgaPalette[i].b) << 16) |
               (std::uint32_t(kVgaPalette[i].g) << 8) | kVgaPalette[i].r;
    return t;
}();

class WebBackend final : public Backend {
public:
    Adapter adapter() override { return Adapter::vga; }
    bool open_graphics() override { return true; }
    void look(Machine& m, Look kind) override;
    void pause(Machine& m, int ms) override;
    std::int64_t ticks_ms() override { return static_cast<std::int64_t>(emscripten_get_now()); }
    WallClock wall_clock() override;
    void speaker(int frequency) override { web_speaker(frequency); }
    bool audio_available() override { return web_audio_available(); }
    void play(Machine& m, const SoundClip& clip) override;
    // After a wait main's return reaches no one: the runtime is ended here, and the page told the code,
    // with the last screen (a fatal error's message) shown.
    void program_ends(Machine& m, int code) override {
        present(m, true);
        emscripten_force_exit(code);
    }

private:
    void drain(Machine& m);
    void wait_event(Machine& m, int timeout_ms);
    bool present(Machine& m, bool force = false);  // false when a changed screen waits for its frame

    ScreenImage image_{};
    std::array<std::uint32_t, kScreenWidth * kScreenHeight> rgba_{};
    ShownScreen shown_;
    bool pointer_hidden_ = false;
    double last_present_ = -1e9;
    double last_return_ = 0;
    // A button change waits for the program's next mouse poll before the next one is given: a quick
    // click (down and up in one burst of events) is never lost between two polls.
    bool button_unseen_ = false;
    static constexpr int kIdleWaitMs = 250;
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

void WebBackend::drain(Machine& m) {
    int ints[3] = {};
    char code[32], key[64];
    for (;;) {
        const int type = web_take_event(ints, code, sizeof code, key, sizeof key, button_unseen_);
        if (type == 0) return;
        MouseDriver& mouse = m.mouse();
        if (type == 1) {
            BrowserKey k;
            k.code = code;
            k.key = key;
            k.ctrl = ints[0] & 1;
            k.alt = ints[0] & 2;
            k.meta = ints[0] & 4;
            for (char c : dos_keys_for(k)) m.key_buffer().push_back(static_cast<std::uint8_t>(c));
            continue;
        }
        if (!mouse.started) continue;
        mouse.move_to(ints[0], ints[1]);
        if (type == 2) continue;
        const bool down = type == 3;
        button_unseen_ = true;
        if (ints[2] == 0) mouse.left = down;
        else if (ints[2] == 1) mouse.middle = down;
        else if (ints[2] == 2) mouse.right = down;
    }
}

void WebBackend::wait_event(Machine& m, int timeout_ms) {
    // A frame held back by the frame limit is shown when its time comes, not after the whole wait.
    if (!present(m)) timeout_ms = std::min(timeout_ms, 16);
    web_wait(std::max(1, timeout_ms));
    drain(m);
}

bool WebBackend::present(Machine& m, bool force) {
    const MouseDriver& mouse = m.mouse();
    if (mouse.started != pointer_hidden_) {
        web_pointer_hidden(mouse.started);
        pointer_hidden_ = mouse.started;
    }
    if (!shown_.differs_from(m)) return true;
    const double now = emscripten_get_now();
    if (!force && now - last_present_ < 15) return false;  // at most once a display frame
    last_present_ = now;
    compose_screen(m, image_);
    for (std::size_t i = 0; i < image_.size(); ++i) rgba_[i] = kRgba[image_[i] & 0x0F];
    web_present(reinterpret_cast<const std::uint8_t*>(rgba_.data()));
    shown_.record(m);
    return true;
}

void WebBackend::look(Machine& m, Look kind) {
    drain(m);
    switch (kind) {
    case Look::mouse_poll:
        present(m);
        button_unseen_ = false;
        break;
    case Look::key_test:
        // The place loop tests the keyboard again and again: it sleeps in the wait instead of spinning.
        // A test after a pause of its own (a blinking prompt) only looks.
        if (m.key_buffer().empty()) {
            if (emscripten_get_now() - last_return_ <= 2) wait_event(m, kIdleWaitMs);
            else present(m);
        }
        break;
    case Look::key_read:
        while (m.key_buffer().empty()) {
            if (present(m)) web_looked();
            wait_event(m, 250);
        }
        break;
    }
    if (m.key_buffer().empty() && present(m)) web_looked();
    last_return_ = emscripten_get_now();
}

void WebBackend::pause(Machine& m, int ms) {
    const double deadline = emscripten_get_now() + ms;
    for (;;) {
        const double left = deadline - emscripten_get_now();
        if (left <= 0) break;
        wait_event(m, std::min(static_cast<int>(std::ceil(left)), 16));
    }
    present(m);
    last_return_ = emscripten_get_now();
}

void WebBackend::play(Machine& m, const SoundClip& clip) {
    if (clip.samples.empty() || clip.rate <= 0) return;
    web_play(clip.samples.data(), static_cast<int>(clip.samples.size()), clip.rate);
    pause(m, static_cast<int>(clip.samples.size() * 1000 / clip.rate));  // plays to its end
}

}  // namespace

std::unique_ptr<Backend> create_web_backend() { return std::make_unique<WebBackend>(); }

// The page always has its canvas: the browser build has no terminal-only machine.
// The page records nothing: a record file is closed empty.
std::unique_ptr<Backend> create_window_backend(const RunOptions&, const std::string&, std::FILE* record) {
    if (record) std::fclose(record);
    return create_web_backend();
}
std::unique_ptr<Backend> create_terminal_backend() { return create_web_backend(); }
// The page shows what ends the program with its last screen.
void show_message_window(const std::string&, const std::string&) {}

}  // namespace platform
