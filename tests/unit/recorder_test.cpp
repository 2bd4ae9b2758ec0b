// The recorder against the script driver: a small program run in a simulated window, with the player's
// input arriving at real moments, is recorded; its record replayed headless must hand the program the
// same input at the same clock readings, dialogs, pauses, clicks and all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "platform/headless/headless_backend.h"
#include "platform/printing/printer.h"
#include "platform/script/recorder.h"
#include "platform/script/script.h"
#include "platform/startup/options.h"

namespace {

using platform::Look;
using platform::Machine;

// What the player does at a real moment (ms since the start).
struct Input {
    std::int64_t at;
    std::string keys;  // key-buffer codes
    int x = -1, y = -1;
    bool click = false, close = false;
};

// A window whose real clock is simulated: a wait for input moves it to the next input's moment, and a
// look without a wait by a millisecond (the program's own work between looks).
class FakeWindow final : public platform::Backend {
public:
    explicit FakeWindow(std::vector<Input> inputs) : inputs_(std::move(inputs)) {}
    platform::Adapter adapter() override { return platform::Adapter::vga; }
    bool open_graphics() override { return true; }
    void pump(platform::InputSink& sink, int timeout_ms) override {
        if (timeout_ms <= 0) {
            real_ += 1;
        } else {
            if (real_ > 3600000) throw std::runtime_error("the recorder waits for input that never runs");
            const std::int64_t until = real_ + timeout_ms;
            real_ = next_ < inputs_.size() ? std::min(until, std::max(real_, inputs_[next_].at)) : until;
        }
        arrive(sink);
    }
    bool present(Machine&, bool) override { return true; }
    std::int64_t ticks_ms() override { return real_; }
    platform::WallClock wall_clock() override { return {}; }
    void speaker(int) override {}
    bool audio_available() override { return false; }
    void play(const platform::SoundClip&) override {}

private:
    void arrive(platform::InputSink& sink) {
        using platform::InputEvent;
        for (; next_ < inputs_.size() && inputs_[next_].at <= real_; ++next_) {
            const Input& in = inputs_[next_];
            if (in.close) {
                sink.take(InputEvent::of(InputEvent::Kind::quit));
                continue;
            }
            if (in.x >= 0) sink.take(InputEvent::pointer_at(in.x, in.y));
            if (in.click) {
                sink.take(InputEvent::button_of(0, true));
                sink.take(InputEvent::button_of(0, false));
            }
            for (std::size_t i = 0; i < in.keys.size(); ++i) {
                const auto code = static_cast<std::uint8_t>(in.keys[i]);
                sink.take(InputEvent::key_of(code, code == 0 ? static_cast<std::uint8_t>(in.keys[++i]) : 0));
            }
        }
    }
    std::vector<Input> inputs_;
    std::size_t next_ = 0;
    std::int64_t real_ = 0;
};

// A program with the game's habits: a loop that tests keys and polls the mouse, a dialog that only
// reads keys, pauses of its own. What it was handed, and when, is its log.
std::string program(Machine& m) {
    std::string log;
    auto note = [&](const std::string& what) {
        const auto t = m.time_of_day();
        log += what + "@" + std::to_string(m.ticks_ms()) + "/" + std::to_string(t.second) + "." +
               std::to_string(t.hundredths) + " ";
    };
    m.mouse_reset();
    for (int pass = 0; pass < 100000 && !m.ended(); ++pass) {
        if (m.key_pressed()) {
            const std::uint8_t c = m.read_key();
            note("key" + std::to_string(c));
            if (c == 'd') {  // the dialog: two keys, read blocking, a pause between
                note("dialog" + std::to_string(m.read_key()));
                m.delay(120);
                note("dialog" + std::to_string(m.read_key()));
            }
            if (c == 'q') return log;
        }
        const platform::MouseState st = m.mouse_poll();
        if (st.left) note("left" + std::to_string(st.x) + "," + std::to_string(st.y));
        if (pass % 7 == 0) m.delay(35);
    }
    if (m.ended()) note("exit" + std::to_string(m.exit_code()));
    return log;
}

}  // namespace

TEST(Recorder, ARecordedRunReplaysWithTheSameInputAtTheSameClock) {
    const char* clock = "2026-12-23T23:59:59.95";  // the run crosses midnight
    platform::WallClock start;
    ASSERT_TRUE(platform::parse_clock(clock, start));
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::vector<std::string> seen;  // in the program's log
        const char* unseen;
    };
    for (const Case& c : {
             Case{"keys, a move and a click, quit",
                  {{300, "a"},
                   {340, "b"},
                   {341, "c"},
                   {900, "", 100, 50},
                   {1500, "", 200, 60, true},
                   {1502, std::string("\0H", 2)},
                   {4000, "q"}},
                  {"key98@", "key99@", "left200,60@", "key72@", "key113@"},
                  "left100"},
             Case{"a dialog answered at once and later; a click while it reads keys is dropped",
                  {{50, "d"},
                   {51, "x"},
                   {700, "", 10, 10, true},
                   {2500, "y"},
                   {2600, "", 30, 40, true},
                   {2601, "q"}},
                  {"dialog120@", "dialog121@", "left30,40@", "key113@"},
                  "left10,10"},
             Case{"closed while idle",
                  {{200, "z"}, {60000, "", -1, -1, false, true}},
                  {"key122@", "exit0@60"},
                  "key113"},
         }) {
        char* text = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&text, &size);
        std::string recorded;
        {
            Machine window(std::make_unique<FakeWindow>(c.inputs), nullptr, platform::Transcript{});
            auto recorder =
                std::make_unique<platform::Recorder>(out, start, std::vector<std::string>{"/M"}, window);
            platform::Recorder& events = *recorder;
            window.record(std::move(recorder), events);
            recorded = program(window);
        }
        const std::string script(text, size);
        std::free(text);
        EXPECT_NE(script.find(std::string("# korvel --clock=") + clock + " /M\n"), std::string::npos)
            << script;
        const auto parsed = platform::parse_script(script);
        ASSERT_EQ(parsed.error, "") << script;
        Machine replay(
            std::make_unique<platform::HeadlessBackend>(parsed.commands, start, platform::Adapter::vga),
            nullptr, platform::Transcript{});
        EXPECT_EQ(program(replay), recorded) << c.name << "\n" << script;
        for (const std::string& seen : c.seen)
            EXPECT_NE(recorded.find(seen), std::string::npos) << c.name << ": " << recorded;
        EXPECT_EQ(recorded.find(c.unseen), std::string::npos) << c.name << ": " << recorded;
    }
}
