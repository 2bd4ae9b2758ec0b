// The machine the game runs on, as the game sees it: the graphics screen and the text console, the DOS
// key buffer, the mouse driver's services, the clock, the speaker, the sound player, the printer and the
// ending of the program. A backend (a real window, or the headless script driver) stands behind it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/civil_clock.h"
#include "platform/drawing/framebuffer.h"
#include "platform/drawing/graphics.h"
#include "platform/drawing/text_console.h"
#include "platform/machine/input.h"
#include "platform/transcript.h"

namespace platform {

class Backend;
class Describer;
class Pacer;
class Narrator;
class Printer;

enum class Adapter { none = 0, cga = 1, mcga = 2, ega = 3, vga = 9 };

struct MouseState {
    int x = 0, y = 0;
    bool left = false, right = false, middle = false;
};

using PointerMasks = std::array<std::uint16_t, 32>;  // 16 screen-mask rows, then 16 pointer-mask rows

// What the mouse driver holds; the backends move the pointer and press the buttons.
struct MouseDriver {
    bool started = false;  // the reset service has run
    int visibility = -1;   // the pointer shows while this is 0
    int x = 320, y = 240;
    bool left = false, right = false, middle = false;
    int min_x = 0, max_x = 639, min_y = 0, max_y = 479;
    int hot_x = 0, hot_y = 0;
    PointerMasks masks{};
    bool has_shape = false;

    void move_to(int nx, int ny);
    bool pointer_visible() const { return started && visibility >= 0 && has_shape; }
};

// The ways the program looks for input; the script driver runs its lines at these moments.
enum class Look { key_test, key_read, mouse_poll };

// How a program's end came about, for a page that puts it in words (the exit code alone cannot tell a
// won game from a quit one).
enum class Ending { other, won, quit };
// The keys the screen reads now, for a page that offers only those as on-screen keys: the place's,
// a yes/no answer, a list's cursor keys, one of a dialog's choices, any key, and a place where the game
// is lost (its function keys alone respond) so that the page can say what is left to do.
enum class KeysRead : std::uint8_t { place, yes_no, list, choice, any, dead_end };

class Machine final : TextObserver, public InputSink {
public:
    Machine(std::unique_ptr<Backend> backend, std::unique_ptr<Printer> printer, Transcript transcript);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Graphics& gfx() { return graphics_; }
    TextConsole& console() { return console_; }
    const Framebuffer& framebuffer() const { return *framebuffer_; }
    bool in_graphics_mode() const { return graphics_mode_; }

    // Display modes.
    Adapter detect_adapter();
    bool set_graphics_mode();  // false when 640×480 in 16 colours cannot be set
    void set_text_mode();      // closes graphics, back to the text screen

    // DOS key buffer: a plain key is its Kamenický code, an extended key 0 and then its scan code.
    bool key_pressed();
    std::uint8_t read_key();

    // Mouse driver services.
    bool mouse_driver_present() const { return true; }
    void mouse_reset();
    void mouse_show();
    void mouse_hide();
    MouseState mouse_poll();
    void mouse_set_position(int x, int y);
    void mouse_set_x_range(int lo, int hi);
    void mouse_set_y_range(int lo, int hi);
    void mouse_set_shape(int hot_x, int hot_y, const PointerMasks& masks);

    // Clock.
    TimeOfDay time_of_day();
    Date date();
    void delay(int ms);

    // PC speaker.
    void sound(int frequency);
    void nosound();

    // The sound player: plays a sound file to its end, from the sound folder (empty: the current
    // directory).
    bool audio_available();
    void play_sound_file(std::string_view file_name);
    void set_sound_folder(std::string folder) { sound_folder_ = std::move(folder); }

    // Random numbers, seeded from the clock.
    void randomize();
    int random(int n);  // 0..n-1

    Printer& printer() { return *printer_; }

    // Captions (--captions): each cue and each signal of the speaker is shown as a short caption, and
    // written to the transcript.
    void enable_captions() { captions_ = true; }

    // Speech (--speech): the machine says each screen update; the game tells what F6 and F7 ask for.
    void enable_speech(std::unique_ptr<Narrator> narrator);
    void set_describer(Describer* describer);  // null withdraws it
    // What the game tells the speech beside its texts (Kamenický; nothing happens without speech):
    // texts drawn while quiet are the screen's frame, said only on request; a note is said with this
    // update; a heading before the texts of the area cleared next; a fallback when the update says
    // nothing else.
    bool speaking() const { return narrator_ != nullptr; }
    void speech_quiet(bool quiet);
    // Says what was drawn so far now, not at the next look for input (a prompt that blinks before it
    // looks).
    void speech_now();
    void speech_note(std::string_view kamenicky);
    void speech_echo(std::string_view kamenicky);  // a note that echoes the key typed: not cut by the next
    void speech_heading(std::string_view kamenicky);
    void speech_fallback(std::string_view kamenicky);
    // What the screen shows in an area, as the speech reads it (empty without speech).
    std::string speech_shown(int x1, int y1, int x2, int y2) const;

    // The clock the program reads: the backend's, or in a recorded window run the recorder's.
    std::int64_t ticks_ms();
    WallClock wall_clock();

    // A window run writes the player's input to the recorder, which hands it on as script lines.
    void record(std::unique_ptr<Pacer> recorder, InputSink& events);

    // Ends the program with an exit code; the first end counts. From then on the machine hands the
    // program no input and takes no time: a look finds no key and no button, a pause returns at once,
    // and nothing more is sounded, said or written to the transcript. Each loop of the program returns
    // when it sees `ended()`.
    void exit(int code, Ending how = Ending::other);
    bool ended() const { return exit_code_ >= 0; }
    int exit_code() const { return exit_code_ < 0 ? 0 : exit_code_; }
    Ending ending() const { return ending_; }
    // The program reads a typed name (a file's) from now on, or no longer: a page offers a text field.
    void expect_name(bool on);
    // The keys the screen reads from now on; `choices` are a choice's characters.
    void reads_keys(KeysRead what, std::string_view choices = {});
    // The fatal I/O error report: text mode, one line naming the operation, the file and the system's
    // message, the error number as exit code. The program is ended; the caller goes no further.
    void fatal_io(std::string_view operation, std::string_view file, int error);
    // A window close asks first when `unsaved` says something would be lost: the program is told
    // (close_requested) and asks as it will; a second close ends it at once. Otherwise, and by default,
    // a close ends the program at once with exit code 0.
    void ask_before_close(std::function<bool()> unsaved) { close_unsaved_ = std::move(unsaved); }
    // True once for each close that is to ask.
    bool close_requested() { return std::exchange(close_requested_, false); }
    // Called once the program cannot go on, before its report is shown (which may outlive it).
    void on_fatal(std::function<void()> ending) { before_report_ = std::move(ending); }

    // An event of the backend's (or of a script line) acts on the key buffer and the mouse driver.
    void take(const InputEvent& e) override;
    // For the pacers: the events that arrive within `timeout_ms`, the screen shown first; a real pause.
    void wait_events(int timeout_ms);
    void wait_real(int ms);
    const PressLatch& press_latch() const { return latch_; }

    // For the backends.
    std::deque<std::uint8_t>& key_buffer() { return keys_; }
    MouseDriver& mouse() { return mouse_; }
    Transcript& transcript() { return transcript_; }
    Backend& backend() { return *backend_; }

private:
    void text_drawn(int x, int y, const TextStyle& style, int colour, HJustify h, VJustify v,
                    std::string_view kamenicky) override;
    void area_cleared(int x1, int y1, int x2, int y2) override;
    void look(Look kind);  // the input's look, with the speech around it
    void caption(std::string_view kamenicky);
    void take_input(Look kind);
    InputSink& sink() { return events_ ? *events_ : static_cast<InputSink&>(*this); }

    // Zeroed by the allocator, not written: a block this large comes as fresh pages, resident only
    // once graphics draw on them (a run that stays in text mode never touches them).
    struct FreeFramebuffer {
        void operator()(Framebuffer* f) const { std::free(f); }
    };
    static Framebuffer* zeroed_framebuffer();
    std::unique_ptr<Framebuffer, FreeFramebuffer> framebuffer_{zeroed_framebuffer()};
    Graphics graphics_{*framebuffer_};
    TextConsole console_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Printer> printer_;
    Transcript transcript_;
    std::deque<std::uint8_t> keys_;
    MouseDriver mouse_;
    bool graphics_mode_ = false;
    Ending ending_ = Ending::other;
    int exit_code_ = -1;  // the program's exit code once it has ended
    int tone_frequency_ = 0;
    std::int64_t tone_started_ms_ = 0;
    bool captions_ = false;
    std::int64_t tone_ended_ms_ = -1;  // when the speaker last fell silent; -1 before its first tone
    std::uint64_t random_state_ = 1;
    std::string sound_folder_;
    std::unique_ptr<Narrator> narrator_;
    std::function<void()> before_report_;
    std::function<bool()> close_unsaved_;
    bool close_requested_ = false;
    bool close_asked_ = false;  // a close has asked already: the next ends the program
    PressLatch latch_;
    std::unique_ptr<Pacer> recorder_;
    Pacer* pacer_ = nullptr;        // the recorder, or the headless driver's script
    InputSink* events_ = nullptr;   // where the backend's events go when not to the machine
    std::int64_t last_return_ = 0;  // when the last look or pause gave control back to the program
    static constexpr int kIdleWaitMs = 100;
    // Tones closer than this are one signal: a line typed out, a prompt ticking at each blink.
    static constexpr int kToneRunGapMs = 600;
};

}  // namespace platform
