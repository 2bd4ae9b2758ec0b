#include "platform/machine/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "platform/kamenicky.h"
#include "platform/keys.h"
#include "platform/machine/backend.h"
#include "platform/machine/captions.h"
#include "platform/machine/screenshot.h"
#include "platform/paths.h"
#include "platform/printing/printer.h"
#include "platform/sound/sound_files.h"
#include "platform/speech/narrator.h"

namespace platform {

void MouseDriver::move_to(int nx, int ny) {
    // std::clamp is undefined when its lower bound exceeds the upper, so the upper bound is raised
    // to the lower one if they are ever crossed.
    x = std::clamp(nx, min_x, std::max(min_x, max_x));
    y = std::clamp(ny, min_y, std::max(min_y, max_y));
}

// calloc makes the framebuffer (an aggregate, so its lifetime begins with the storage) with every byte
// zero, as its initializers are.
Framebuffer* Machine::zeroed_framebuffer() {
    auto* f = static_cast<Framebuffer*>(std::calloc(1, sizeof(Framebuffer)));
    if (!f) throw std::bad_alloc();
    return f;
}

Machine::Machine(std::unique_ptr<Backend> backend, std::unique_ptr<Printer> printer, Transcript transcript)
    : backend_(std::move(backend)), printer_(std::move(printer)), transcript_(std::move(transcript)) {
    if (!printer_) printer_ = std::make_unique<Printer>();
    graphics_.set_observer(this);
    pacer_ = backend_->pacer();
}

// From here on the backend's events go to `events` instead of straight to take, and the program's
// clock is the recorder's. pacer_ is only a borrowed pointer into recorder_, so the two must
// change together.
void Machine::record(std::unique_ptr<Pacer> recorder, InputSink& events) {
    recorder_ = std::move(recorder);
    pacer_ = recorder_.get();
    events_ = &events;
}

// narrator_ is declared after backend_ and is therefore destroyed before it, which would leave the
// backend holding the voice of a narrator that is gone.
Machine::~Machine() {
    if (narrator_) backend_->set_voice(nullptr);  // the audio callback lets go of the voice first
}

void Machine::enable_speech(std::unique_ptr<Narrator> narrator) {
    narrator_ = std::move(narrator);
    if (narrator_->voice()) backend_->set_voice(narrator_->voice());
}

void Machine::set_describer(Describer* describer) {
    if (narrator_) narrator_->set_describer(describer);
}

void Machine::speech_quiet(bool quiet) {
    if (narrator_) narrator_->reader().set_quiet(quiet);
}

void Machine::speech_now() {
    if (narrator_ && !ended()) narrator_->before_look();
}

void Machine::speech_note(std::string_view kamenicky) {
    if (narrator_) narrator_->reader().note(kamenicky);
}

void Machine::speech_echo(std::string_view kamenicky) {
    if (narrator_) narrator_->reader().echo(kamenicky);
}

void Machine::speech_heading(std::string_view kamenicky) {
    if (narrator_) narrator_->reader().heading(kamenicky);
}

void Machine::speech_fallback(std::string_view kamenicky) {
    if (narrator_) narrator_->reader().fallback(kamenicky);
}

std::string Machine::speech_shown(int x1, int y1, int x2, int y2) const {
    return narrator_ ? narrator_->reader().shown(x1, y1, x2, y2) : std::string();
}

void Machine::text_drawn(int x, int y, const TextStyle& style, int colour, HJustify h, VJustify v,
                         std::string_view kamenicky) {
    if (!graphics_mode_ || ended()) return;
    transcript_.text(x, y, style.font, style.size, colour, static_cast<int>(h), static_cast<int>(v),
                     kamenicky);
    if (narrator_)
        narrator_->reader().text(
            x, y, {style.font, style.size, colour, static_cast<int>(h), static_cast<int>(v)}, kamenicky);
}

void Machine::area_cleared(int x1, int y1, int x2, int y2) {
    if (narrator_ && graphics_mode_) narrator_->reader().cleared(x1, y1, x2, y2);
}

void Machine::look(Look kind) {
    if (ended()) return;
    if (narrator_) narrator_->before_look();
    transcript_.flush();  // a reader following the transcript has the screen's texts before the wait
    take_input(kind);
}

void Machine::take(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (ended()) return;  // whatever arrives after the end reaches nobody
    switch (e.kind) {
    case K::key: {
        const std::optional<DosKey> k = dos_key(e);
        if (!k) break;
        if (k->code == kExtendedKey && k->scan == kScanF12 && backend_->takes_screenshots()) {
            save_screenshot(*this, wall_clock());  // the screenshot key is the machine's, never the program's
            break;
        }
        if (k->code == kExtendedKey &&
            (k->scan == kScanCtrl || k->scan == kScanCtrlUp || k->scan == kScanCtrlDown)) {
            // The speech's keys never reach the program; without speech Ctrl+Up and Ctrl+Down are arrows.
            if (narrator_) narrator_->control(k->scan);
            else if (k->scan != kScanCtrl)
                keys_.insert(keys_.end(), {kExtendedKey, k->scan == kScanCtrlUp ? kScanUp : kScanDown});
            break;
        }
        const std::size_t before = keys_.size();
        keys_.push_back(k->code);
        if (k->code == kExtendedKey) keys_.push_back(k->scan);
        // The speech hears the key as it comes, though the program may read it a blink later.
        if (narrator_) narrator_->key_came(keys_, before);
        break;
    }
    case K::pointer:
        if (mouse_.started) mouse_.move_to(e.x, e.y);
        break;
    case K::button_down:
        if (mouse_.started) latch_.down(mouse_, e.button);
        if (mouse_.started && narrator_) narrator_->pressed();  // a click is a press: it cuts as a key does
        break;
    case K::button_up:
        if (mouse_.started) latch_.up(mouse_, e.button);
        break;
    case K::quit: exit(0); break;  // the program is stopped from outside
    case K::close:
        // Moves that no save keeps would be lost: the program asks, as its own quit does. The player
        // who closes again means it.
        if (close_asked_ || !close_unsaved_ || !close_unsaved_()) {
            exit(0);
            break;
        }
        close_asked_ = close_requested_ = true;
        backend_->notice("moves since the last save: close again to end without saving");
        break;
    case K::focus:
    case K::resize: break;  // the backend shows the screen anew by itself
    }
}

void Machine::wait_events(int timeout_ms) {
    // A frame held back by the frame limit is shown when its time comes, not after the whole wait.
    if (!backend_->present(*this, false)) timeout_ms = std::min(timeout_ms, 16);
    if (ended()) return;  // an ended program waits for nothing (the start-up benchmark ends at a present)
    backend_->pump(sink(), std::max(1, timeout_ms));
}

void Machine::wait_real(int ms) {
    const std::int64_t deadline = backend_->ticks_ms() + ms;
    // The whole pause in one wait: an event ends it early, a frame held back shortens it (wait_events).
    for (std::int64_t left = ms; left > 0 && !ended(); left = deadline - backend_->ticks_ms())
        wait_events(static_cast<int>(left));
    backend_->pump(sink(), 0);
    backend_->present(*this, false);
}

void Machine::take_input(Look kind) {
    const bool released = latch_.release(mouse_);
    backend_->pump(sink(), 0);
    if (pacer_) {
        backend_->present(*this, false);
        pacer_->look(*this, kind, released);
    } else {
        switch (kind) {
        case Look::mouse_poll: backend_->present(*this, false); break;
        case Look::key_test:
            // A program that tests the keyboard again and again with nothing between (the place loop)
            // sleeps in the event wait instead of spinning; an event ends the wait at once. A test after a
            // pause of its own (a blinking prompt) only looks.
            if (keys_.empty()) {
                if (backend_->ticks_ms() - last_return_ <= 2) wait_events(kIdleWaitMs);
                else backend_->present(*this, false);
            }
            break;
        case Look::key_read:
            if (keys_.empty()) {
                backend_->awaits_key(true);
                while (keys_.empty() && !ended()) {
                    if (backend_->present(*this, false)) backend_->quiet_look();
                    wait_events(250);
                }
                backend_->awaits_key(false);
            }
            break;
        }
        if (keys_.empty() && backend_->present(*this, false)) backend_->quiet_look();
    }
    if (kind == Look::mouse_poll) latch_.polled();
    last_return_ = backend_->ticks_ms();
}

Adapter Machine::detect_adapter() { return backend_->adapter(); }

bool Machine::set_graphics_mode() {
    if (!backend_->open_graphics()) return false;
    graphics_mode_ = true;
    graphics_.reset_state();
    framebuffer_->px.fill(0);
    ++framebuffer_->generation;
    transcript_.mode(true);
    if (narrator_) narrator_->reader().forget();
    return true;
}

void Machine::set_text_mode() {
    // Does nothing when already in text mode, so fatal_io can call it without knowing the mode.
    if (!graphics_mode_) return;
    graphics_mode_ = false;
    backend_->close_graphics();
    transcript_.mode(false);
    if (narrator_) narrator_->reader().forget();
}

bool Machine::key_pressed() {
    look(Look::key_test);
    return !ended() && !keys_.empty();
}

std::uint8_t Machine::read_key() {
    while (keys_.empty() && !ended()) look(Look::key_read);
    if (ended()) return kExtendedKey;  // read whole, an extended key whose scan code is no key's
    const std::uint8_t code = keys_.front();
    keys_.pop_front();
    return code;
}

void Machine::mouse_reset() {
    mouse_.started = true;
    mouse_.visibility = -1;
    mouse_.min_x = 0;
    mouse_.max_x = kScreenWidth - 1;
    mouse_.min_y = 0;
    mouse_.max_y = kScreenHeight - 1;
    mouse_.move_to(kScreenWidth / 2, kScreenHeight / 2);
    mouse_.left = mouse_.right = mouse_.middle = false;
}

void Machine::mouse_show() {
    // The counter rises to 0 at most, while hides add up without a limit: after two hides from 0
    // it stands at -2 and needs two shows before the pointer is visible again.
    if (mouse_.visibility < 0) ++mouse_.visibility;
}

void Machine::mouse_hide() { --mouse_.visibility; }

MouseState Machine::mouse_poll() {
    look(Look::mouse_poll);
    if (ended()) return MouseState{mouse_.x, mouse_.y};
    return MouseState{mouse_.x, mouse_.y, mouse_.left, mouse_.right, mouse_.middle};
}

void Machine::mouse_set_position(int x, int y) { mouse_.move_to(x, y); }

void Machine::mouse_set_x_range(int lo, int hi) {
    // Bounds given in the wrong order are swapped. Moving the pointer to its own position then
    // pulls it into the new range: at x 320, a range of 400 to 500 puts it at 400.
    mouse_.min_x = std::min(lo, hi);
    mouse_.max_x = std::max(lo, hi);
    mouse_.move_to(mouse_.x, mouse_.y);
}

void Machine::mouse_set_y_range(int lo, int hi) {
    mouse_.min_y = std::min(lo, hi);
    mouse_.max_y = std::max(lo, hi);
    mouse_.move_to(mouse_.x, mouse_.y);
}

void Machine::mouse_set_shape(int hot_x, int hot_y, const PointerMasks& masks) {
    mouse_.hot_x = hot_x;
    mouse_.hot_y = hot_y;
    mouse_.masks = masks;
    mouse_.has_shape = true;
}

std::int64_t Machine::ticks_ms() { return recorder_ ? recorder_->now_ms() : backend_->ticks_ms(); }
WallClock Machine::wall_clock() { return recorder_ ? recorder_->wall_clock() : backend_->wall_clock(); }
TimeOfDay Machine::time_of_day() { return wall_clock().time; }
Date Machine::date() { return wall_clock().date; }

void Machine::delay(int ms) {
    if (ms <= 0 || ended()) return;
    transcript_.flush();
    if (pacer_) pacer_->pause(*this, ms);
    else wait_real(ms);
    last_return_ = backend_->ticks_ms();
}

void Machine::sound(int frequency) {
    if (ended()) return;
    if (tone_frequency_ != 0) nosound();
    // A run of clicks (a line typed out) is one signal, one caption.
    if (tone_ended_ms_ < 0 || ticks_ms() - tone_ended_ms_ > kToneRunGapMs) caption(speaker_caption());
    tone_frequency_ = frequency;
    tone_started_ms_ = ticks_ms();
    backend_->speaker(frequency);
}

void Machine::nosound() {
    if (tone_frequency_ == 0) return;
    transcript_.tone(tone_frequency_, static_cast<long>(ticks_ms() - tone_started_ms_));
    tone_frequency_ = 0;
    tone_ended_ms_ = ticks_ms();
    backend_->speaker(0);
}

bool Machine::audio_available() { return backend_->audio_available(); }

void Machine::play_sound_file(std::string_view file_name) {
    if (ended()) return;
    speech_now();  // what was drawn before the sound is heard before it
    transcript_.cue(file_name);
    caption(cue_caption(file_name));
    transcript_.flush();  // the sound plays to its end before the program goes on
    if (!backend_->audio_available()) return;
    const std::string path =
        sound_folder_.empty() ? std::string(file_name) : sound_folder_ + "/" + std::string(file_name);
    if (auto clip = load_sound_file(path)) {
        backend_->play(*clip);
        // It plays to its end, or until a key, which stays for the program: a small file can ask for a
        // minute of silence, and the player is not held for it.
        const std::size_t keys_before = keys_.size();
        while (backend_->sounding() && !ended() && keys_.size() <= keys_before) wait_events(10);
        if (backend_->sounding()) backend_->play(SoundClip{});
    }
}

void Machine::randomize() {
    const TimeOfDay t = time_of_day();
    // Counts the hundredths of a second since midnight: 1:02:03.04 gives 3723 * 100 + 4 = 372304.
    // The next line spreads such nearby values over all 64 bits.
    random_state_ = ((t.hour * 60ull + t.minute) * 60ull + t.second) * 100ull + t.hundredths;
    random_state_ = random_state_ * 6364136223846793005ull + 1442695040888963407ull;
    // Zero must not become the state: the shifts and xors in random would keep it at zero for
    // good.
    if (random_state_ == 0) random_state_ = 1;
}

int Machine::random(int n) {
    // A range of one value or less gives 0 and leaves the generator's state untouched.
    if (n <= 1) return 0;
    // xorshift64*, then an unbiased draw by rejection
    const std::uint64_t limit = ~0ull - (~0ull % static_cast<std::uint64_t>(n));
    for (;;) {
        random_state_ ^= random_state_ >> 12;
        random_state_ ^= random_state_ << 25;
        random_state_ ^= random_state_ >> 27;
        const std::uint64_t r = random_state_ * 2685821657736338717ull;
        // limit is a multiple of n, so the accepted values fall evenly over the remainders. For n
        // = 10, the 64-bit maximum ends in 5 and limit in 0, so only the top six values are drawn
        // again.
        if (r < limit) return static_cast<int>(r % static_cast<std::uint64_t>(n));
    }
}

void Machine::caption(std::string_view kamenicky) {
    if (!captions_) return;
    transcript_.caption(kamenicky);
    backend_->caption(kamenicky_to_utf8(kamenicky));
}

void Machine::expect_name(bool on) { backend_->expect_name(on); }

void Machine::reads_keys(KeysRead what, std::string_view choices) { backend_->reads_keys(what, choices); }

void Machine::exit(int code, Ending how) {
    if (ended()) return;
    nosound();
    exit_code_ = code;
    ending_ = how;
    // A quit's last words ("Konec hry.") are heard; the window waits no longer than this for them.
    constexpr int kLastWordsMs = 3000;
    if (narrator_ && how == Ending::quit) narrator_->finish(kLastWordsMs);
    transcript_.exit(code);  // its last line: the transcript is closed
    console_.finish_output();
    backend_->program_ends(*this, code);
}

void Machine::fatal_io(std::string_view operation, std::string_view file, int error) {
    if (ended()) return;  // the program already ends: a file it still touched is not reported
    set_text_mode();
    const std::string message = "Fatal I/O error " + std::to_string(error) + ": " + std::string(operation) +
                                " " + std::string(file) + ": " + std::strerror(error);
    console_.set_colour(7);
    console_.write_line(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    // The player may have started the game from a menu, where nobody reads the output: the window
    // shows the report with the file's full name until it is dismissed.
    if (before_report_) std::exchange(before_report_, nullptr)();
    backend_->report(*this, "The game has to end: it could not " + std::string(operation) + " the file\n" +
                                absolute_path(std::string(file)) + "\n(" + std::strerror(error) + ", error " +
                                std::to_string(error) + ").");
    exit(error);
}

}  // namespace platform
