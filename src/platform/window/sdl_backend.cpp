#include "platform/window/sdl_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/civil_clock.h"
#include "platform/drawing/icon.h"
#include "platform/kamenicky.h"
#include "platform/keys.h"
#include "platform/machine/screen_image.h"
#include "platform/program_name.h"
#include "platform/window/caption_strip.h"
#include "platform/window/message_box.h"
#include "platform/window/window_picture.h"
#include "platform/window/window_size.h"

namespace platform {

namespace {

// Scan codes of the extended keys the game can see.
int extended_scan_code(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP: return kScanUp;
    case SDLK_DOWN: return kScanDown;
    case SDLK_LEFT: return kScanLeft;
    case SDLK_RIGHT: return kScanRight;
    case SDLK_HOME: return kScanHome;
    case SDLK_END: return kScanEnd;
    case SDLK_PAGEUP: return kScanPageUp;
    case SDLK_PAGEDOWN: return kScanPageDown;
    case SDLK_INSERT: return kScanInsert;
    case SDLK_DELETE: return kScanDelete;
    case SDLK_F11: return kScanF11;
    case SDLK_F12: return kScanF12;
    default:
        if (key >= SDLK_F1 && key <= SDLK_F10) return kScanF1 + (key - SDLK_F1);
        return 0;
    }
}

// SDL falls back to drivers that show nothing and take no input; a window there could never get a
// key, so they count as no display unless the user asked for one by name.
bool real_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return true;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen && *chosen;
}

int plain_control_code(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kEnter;
    case SDLK_BACKSPACE: return kBackspace;
    case SDLK_TAB: return kTab;
    case SDLK_ESCAPE: return kEscape;
    default: return -1;
    }
}

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(WindowSettings settings) : settings_(std::move(settings)) {}
    ~SdlBackend() override;
    bool start();

    Adapter adapter() override { return Adapter::vga; }
    bool open_graphics() override { return true; }
    void pump(InputSink& sink, int timeout_ms) override;
    bool present(Machine& m, bool force) override;
    std::int64_t ticks_ms() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
    WallClock wall_clock() override { return local_wall_clock(); }
    void speaker(int frequency) override;
    bool audio_available() override { return open_audio(); }
    void play(const SoundClip& clip) override;
    bool sounding() override;
    void notice(std::string_view text, int ms) override;
    void report(Machine& m, std::string_view text) override;
    void set_voice(Voice* voice) override;
    void caption(std::string_view utf8) override {
        if (!strip_) return;
        strip_->add(utf8, ticks_ms());
        dirty_window_ = true;
    }

private:
    bool open_audio();  // on first use, so start-up never waits for the sound device
    static void audio_callback(void* self, Uint8* stream, int len);
    void mix(std::int16_t* out, int n);
    void handle(InputSink& sink, const SDL_Event& e);
    void settle_window_size();
    InputEvent pointer_event(int window_x, int window_y);

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    std::optional<WindowPicture> picture_;
    bool audio_tried_ = false;
    SDL_AudioDeviceID audio_ = 0;
    int audio_rate_ = 44100;
    bool exit_after_first_frame_ = false;  // for the start-up benchmark only
    // audio state, shared with the callback under the device lock
    int tone_ = 0;
    double tone_phase_ = 0;
    std::vector<std::int16_t> clip_;
    std::size_t clip_pos_ = 0;
    Voice* voice_ = nullptr;
    // presentation
    std::optional<CaptionStrip> strip_;  // with --captions
    ShownScreen shown_;
    bool cursor_hidden_ = false;
    Uint64 last_present_ = 0;
    bool dirty_window_ = true;
    Uint64 notice_until_ = 0;  // the window title shows a notice until then
    // After a fullscreen switch, when to compare SDL's size of the window with the real one (0: no
    // switch to check); a window manager gets this long to carry the switch out.
    Uint64 size_check_from_ = 0;
    static constexpr Uint64 kSizeSettleMs = 250;
};

// The window title is UTF-8: X11 takes it as such only under a UTF-8 character type, which the C
// locale the program runs in is not. (An ASCII title is left to the C locale, so that tools matching
// windows by name in the C locale find it.)
struct Utf8CharacterType {
    std::string saved = std::setlocale(LC_CTYPE, nullptr);
    Utf8CharacterType() { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    ~Utf8CharacterType() { std::setlocale(LC_CTYPE, saved.c_str()); }
};

// The programs' icon, at the size window managers most often show.
void set_window_icon(SDL_Window* window) {
    constexpr int kSize = 64;
    std::vector<std::uint32_t> px = icon_pixels(kSize);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

SdlBackend::~SdlBackend() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlBackend::start() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Closing the window is an event of its own (the game may ask first); SDL_QUIT stays the signals'.
    SDL_SetHint("SDL_QUIT_ON_LAST_WINDOW_CLOSE", "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    if (!real_display()) return false;
    choose_window_acceleration();
    SDL_Rect usable{0, 0, 1280, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    int scale = settings_.scale.value_or(0);
    if (scale == 0) {
        scale = std::max(1, std::min((usable.w - 32) / kScreenWidth, (usable.h - 64) / kScreenHeight));
    } else if (const int fits = std::max(1, std::min(usable.w / kScreenWidth, usable.h / kScreenHeight));
               scale > fits) {
        // A window larger than the desktop could not be seen whole: the largest factor that fits.
        std::fprintf(stderr,
                     "%s: --scale=%d does not fit the desktop (%dx%d): the window is %d times 640x480\n",
                     program_short_name(), scale, usable.w, usable.h, fits);
        scale = fits;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::optional<Utf8CharacterType> utf8;  // while the window is made, for a title beyond ASCII
    if (std::any_of(settings_.title.begin(), settings_.title.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        utf8.emplace();
    if (settings_.captions) strip_.emplace();
    const int height = kScreenHeight + (strip_ ? CaptionStrip::kHeight : 0);
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, height * scale, flags);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, kScreenWidth, height);  // never smaller than the picture
    set_window_icon(window_);
    picture_.emplace(window_);
    int surface_w = 0, surface_h = 0;
    if (!picture_->output_size(surface_w, surface_h)) return false;
    if (settings_.fullscreen) size_check_from_ = SDL_GetTicks64() + kSizeSettleMs;
    SDL_StartTextInput();
    exit_after_first_frame_ = std::getenv("KORVEL_EXIT_AFTER_FIRST_FRAME") != nullptr;
    return true;
}

// Standard error goes to /dev/null while the device opens: without a sound card the audio libraries SDL
// tries print lines of their own there. One line of ours says what failed instead.
bool SdlBackend::open_audio() {
    if (audio_tried_) return audio_ != 0;
    audio_tried_ = true;
    std::fflush(stderr);
#ifdef _WIN32
    const int saved_stderr = -1, null_fd = -1;  // Windows' audio drivers write nothing there
#else
    const int saved_stderr = dup(STDERR_FILENO);
    const int null_fd = saved_stderr >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    if (null_fd >= 0) dup2(null_fd, STDERR_FILENO);
#endif
    SDL_AudioSpec have{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = &SdlBackend::audio_callback;
        want.userdata = this;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (null_fd >= 0) {
        dup2(saved_stderr, STDERR_FILENO);
        close(null_fd);
    }
    if (saved_stderr >= 0) close(saved_stderr);
    if (!audio_) {
        std::fprintf(stderr, "No sound device could be opened (%s): the game runs without sound.\n",
                     SDL_GetError());
        return false;
    }
    audio_rate_ = have.freq;
    SDL_PauseAudioDevice(audio_, 0);
    return true;
}

void SdlBackend::audio_callback(void* self, Uint8* stream, int len) {
    static_cast<SdlBackend*>(self)->mix(reinterpret_cast<std::int16_t*>(stream), len / 2);
}

void SdlBackend::mix(std::int16_t* out, int n) {
    for (int i = 0; i < n; ++i) {
        int v = 0;
        if (clip_pos_ < clip_.size()) v += clip_[clip_pos_++];
        if (tone_ > 0) {
            v += tone_phase_ < 0.5 ? 6000 : -6000;
            tone_phase_ += static_cast<double>(tone_) / audio_rate_;
            if (tone_phase_ >= 1.0) tone_phase_ -= std::floor(tone_phase_);
        }
        out[i] = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
    }
    if (voice_) voice_->mix(out, n, audio_rate_);
}

void SdlBackend::set_voice(Voice* voice) {
    if (audio_) SDL_LockAudioDevice(audio_);  // the callback may be mixing the voice right now
    voice_ = voice;
    if (audio_) SDL_UnlockAudioDevice(audio_);
}

void SdlBackend::speaker(int frequency) {
    if (!open_audio()) return;
    SDL_LockAudioDevice(audio_);
    tone_ = frequency;
    SDL_UnlockAudioDevice(audio_);
}

void SdlBackend::play(const SoundClip& clip) {
    if (!open_audio() || clip.rate <= 0) return;  // an empty clip stops the one playing
    std::vector<std::int16_t> resampled;
    const double step = static_cast<double>(clip.rate) / audio_rate_;
    // The clip is bounded in time, and so is its form at the device's rate.
    const std::size_t n = std::min(static_cast<std::size_t>(static_cast<double>(clip.samples.size()) / step),
                                   static_cast<std::size_t>(audio_rate_) * kMaxClipSeconds);
    resampled.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t k = static_cast<std::size_t>(at);
        const double f = at - static_cast<double>(k);
        const int a = clip.samples[k];
        const int b = k + 1 < clip.samples.size() ? clip.samples[k + 1] : a;
        resampled.push_back(static_cast<std::int16_t>(a + (b - a) * f));
    }
    SDL_LockAudioDevice(audio_);
    clip_ = std::move(resampled);
    clip_pos_ = 0;
    SDL_UnlockAudioDevice(audio_);
}

void SdlBackend::report(Machine& m, std::string_view text) {
    present(m, true);  // the screen as it ends, behind the box
    {
        const Utf8CharacterType utf8;  // a path beyond ASCII
        if (show_error_box(settings_.title + ": error", std::string(text), window_)) return;
    }
    // No message box on this display (an X server without its core fonts has none): the window holds
    // the report on its text screen until a key, a click or its close.
    m.console().write_line();
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        m.console().write_line(text.substr(at, end - at));
        at = end + 1;
    }
    m.console().write_line("Press any key to end the game.");
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEBUTTONUP);
    for (;;) {
        present(m, true);
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) return;
        if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            return;
    }
}

bool SdlBackend::sounding() {
    if (!audio_) return false;
    SDL_LockAudioDevice(audio_);
    const bool playing = clip_pos_ < clip_.size();
    SDL_UnlockAudioDevice(audio_);
    return playing;
}

void SdlBackend::handle(InputSink& sink, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: sink.take(InputEvent::of(InputEvent::Kind::quit)); break;
    case SDL_WINDOWEVENT:
        dirty_window_ = true;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) sink.take(InputEvent::of(InputEvent::Kind::close));
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            sink.take(InputEvent::of(InputEvent::Kind::resize));
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            InputEvent focus = InputEvent::of(InputEvent::Kind::focus);
            focus.gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            sink.take(focus);
        }
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
            if (!e.key.repeat) {
                const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                dirty_window_ = true;
                size_check_from_ = SDL_GetTicks64() + kSizeSettleMs;
            }
            break;
        }
        // The key with what is held and whether it repeats: the machine makes the combinations of them.
        const KeyModifiers mods{(e.key.keysym.mod & KMOD_SHIFT) != 0, (e.key.keysym.mod & KMOD_CTRL) != 0,
                                e.key.repeat != 0};
        if (const int code = plain_control_code(key); code >= 0) {
            sink.take(InputEvent::key_of(static_cast<std::uint8_t>(code), 0, mods));
        } else if (key == SDLK_LCTRL || key == SDLK_RCTRL) {
            sink.take(InputEvent::key_of(kExtendedKey, kScanCtrl, mods));
        } else if (const int scan = extended_scan_code(key); scan > 0) {
            sink.take(InputEvent::key_of(kExtendedKey, static_cast<std::uint8_t>(scan), mods));
        }
        break;
    }
    case SDL_TEXTINPUT:
        for (char c : utf8_to_kamenicky(e.text.text))
            if (c != 0) sink.take(InputEvent::key_of(static_cast<std::uint8_t>(c)));
        break;
    case SDL_MOUSEMOTION: sink.take(pointer_event(e.motion.x, e.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                           : e.button.button == SDL_BUTTON_RIGHT  ? 1
                           : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                  : -1;
        sink.take(pointer_event(e.button.x, e.button.y));
        if (button >= 0) sink.take(InputEvent::button_of(button, e.type == SDL_MOUSEBUTTONDOWN));
        break;
    }
    default: break;
    }
}

bool beyond_ascii(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void set_title(SDL_Window* window, const std::string& title) {
    std::optional<Utf8CharacterType> utf8;
    if (beyond_ascii(title)) utf8.emplace();
    SDL_SetWindowTitle(window, title.c_str());
}

void SdlBackend::notice(std::string_view text, int ms) {
    set_title(window_, settings_.title + " - " + std::string(text));
    notice_until_ = SDL_GetTicks64() + static_cast<Uint64>(ms);
}

void SdlBackend::pump(InputSink& sink, int timeout_ms) {
    if (notice_until_ && SDL_GetTicks64() >= notice_until_) {
        set_title(window_, settings_.title);
        notice_until_ = 0;
    }
    SDL_Event e;
    if (timeout_ms > 0 && SDL_WaitEventTimeout(&e, timeout_ms)) handle(sink, e);
    while (SDL_PollEvent(&e)) handle(sink, e);
}

// A fullscreen switch that the display server never carried out (no window manager, or one that
// refuses) leaves SDL with the desktop's size for a window that kept its own: the picture would be laid
// out for a size nobody sees. The window is then not fullscreen, and SDL is told its real size.
void SdlBackend::settle_window_size() {
    if (size_check_from_ == 0 || SDL_GetTicks64() < size_check_from_) return;
    size_check_from_ = 0;
    int real_w = 0, real_h = 0, sdl_w = 0, sdl_h = 0;
    if (!real_window_size(window_, real_w, real_h)) return;
    SDL_GetWindowSize(window_, &sdl_w, &sdl_h);
    if (real_w == sdl_w && real_h == sdl_h) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, real_w, real_h);
    dirty_window_ = true;
}

// Window coordinates back to framebuffer pixels through the picture last shown.
InputEvent SdlBackend::pointer_event(int window_x, int window_y) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (!picture_->output_size(ow, oh) || ww <= 0 || wh <= 0) {
        ow = ww = 1;
        oh = wh = 1;
    }
    auto to_pixel = [](long window, long output, long size, long origin, long extent, int pixels) {
        const long at = window * output / size - origin;  // in output pixels from the picture's corner
        const long scaled = at >= 0 ? at / (extent / pixels) : -1;
        return static_cast<int>(std::min<long>(scaled, pixels));
    };
    const SDL_Rect& shown = picture_->rect();
    return InputEvent::pointer_at(to_pixel(window_x, ow, ww, shown.x, shown.w, kScreenWidth),
                                  to_pixel(window_y, oh, wh, shown.y, shown.h, kScreenHeight));
}

bool SdlBackend::present(Machine& m, bool force) {
    settle_window_size();
    const MouseDriver& mouse = m.mouse();
    if (mouse.started != cursor_hidden_) {
        SDL_ShowCursor(mouse.started ? SDL_DISABLE : SDL_ENABLE);
        cursor_hidden_ = mouse.started;
    }
    if (strip_ && strip_->update(ticks_ms())) dirty_window_ = true;
    if (!force && !dirty_window_ && !shown_.differs_from(m)) return true;
    const Uint64 now = SDL_GetTicks64();
    if (!force && now - last_present_ < 15) return false;  // at most once a display frame
    last_present_ = now;
    picture_->show(m, strip_ ? &strip_->image() : nullptr);
    if (exit_after_first_frame_) m.exit(0);
    shown_.record(m);
    dirty_window_ = false;
    return true;
}

}  // namespace

std::unique_ptr<Backend> create_window_backend(const WindowSettings& settings) {
    auto backend = std::make_unique<SdlBackend>(settings);
    if (!backend->start()) return nullptr;
    return backend;
}

}  // namespace platform
