// The machine's rules of input, the same behind every backend: events pumped by a backend become DOS
// key codes and mouse-driver state; a press is seen by one poll before its release; the machine's own
// keys and the window's close; the idle wait of a program that only tests the keyboard.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <vector>

#include "platform/keys.h"
#include "platform/machine/backend.h"
#include "platform/machine/whole_key.h"
#include "platform/printing/printer.h"

namespace {

using platform::InputEvent;
using platform::Look;
using platform::Machine;

// A backend whose pumps hand out one batch of events each, in order, on a clock that moves only while a
// pump waits or the test says so.
class PumpBackend final : public platform::Backend {
public:
    PumpBackend(std::deque<std::vector<InputEvent>> batches, bool shots, std::vector<int>& waits)
        : batches_(std::move(batches)), shots_(shots), waits_(waits) {}
    platform::Adapter adapter() override { return platform::Adapter::vga; }
    bool open_graphics() override { return true; }
    // Logs the timeout, then either delivers the next batch at once with the clock standing still
    // or, when no batch is left, lets the whole timeout pass. An empty batch still counts as one:
    // it returns early with no event and no time gone.
    void pump(platform::InputSink& sink, int timeout_ms) override {
        waits_.push_back(timeout_ms);
        if (batches_.empty()) {
            now_ += timeout_ms;
            return;
        }
        // Copied and popped before delivery, so the queue has already moved on if take() throws.
        const std::vector<InputEvent> batch = batches_.front();
        batches_.pop_front();
        for (const InputEvent& e : batch) sink.take(e);
    }
    bool present(Machine&, bool) override { return true; }
    std::int64_t ticks_ms() override { return now_; }
    platform::WallClock wall_clock() override { return {}; }
    void speaker(int) override {}
    bool audio_available() override { return false; }
    void play(const platform::SoundClip&) override {}
    bool takes_screenshots() override { return shots_; }
    std::int64_t now_ = 0;

private:
    std::deque<std::vector<InputEvent>> batches_;
    bool shots_;
    std::vector<int>& waits_;
};

struct Rig {
    // Declared before m because make(), called from m's initializer, hands it to the backend by
    // reference, and because members die in reverse order: m goes first, with the backend it owns.
    std::vector<int> waits;
    PumpBackend* backend;
    Machine m;
    explicit Rig(std::deque<std::vector<InputEvent>> batches, bool shots = true)
        : m(make(std::move(batches), shots), nullptr, platform::Transcript{}) {
        // Until the driver is reset the machine ignores pointer and buttons, so the mouse cases
        // would see nothing.
        m.mouse_reset();
    }
    std::unique_ptr<platform::Backend> make(std::deque<std::vector<InputEvent>> batches, bool shots) {
        auto b = std::make_unique<PumpBackend>(std::move(batches), shots, waits);
        backend = b.get();
        return b;
    }
};

const InputEvent kLeftDown = InputEvent::button_of(0, true), kLeftUp = InputEvent::button_of(0, false);
const InputEvent kRightDown = InputEvent::button_of(1, true), kRightUp = InputEvent::button_of(1, false);

}  // namespace

// When down and up arrive in the same pump, the first poll reports the press and the release shows
// at the next: 1, 0, 0. Down, up, down, up in one batch still gives a single press. In the last
// case the second press arrives at the poll that would have shown the first release, so the polls
// read 1, 1, 0 with no gap between the clicks.
TEST(MachineInput, APressIsSeenByOnePollBeforeItsRelease) {
    struct Case {
        const char* name;
        std::deque<std::vector<InputEvent>> batches;  // one a poll
        std::vector<int> seen;                        // at each poll: 0 up, 1 left, 2 right
    };
    for (const Case& c : {
             Case{"a click between two polls", {{kLeftDown, kLeftUp}, {}, {}}, {1, 0, 0}},
             Case{"held over a poll, then let go", {{kLeftDown}, {}, {kLeftUp}, {}}, {1, 1, 0, 0}},
             Case{"two clicks between two polls are one",
                  {{kLeftDown, kLeftUp, kLeftDown, kLeftUp}, {}},
                  {1, 0}},
             Case{"a right tap", {{kRightDown, kRightUp}, {}}, {2, 0}},
             Case{"a click, then another at the next poll",
                  {{kLeftDown, kLeftUp}, {kLeftDown, kLeftUp}, {}},
                  {1, 1, 0}},
         }) {
        Rig r(c.batches);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.seen.size(); ++i) {
            const platform::MouseState s = r.m.mouse_poll();
            seen.push_back(s.left ? 1 : s.right ? 2 : 0);
        }
        EXPECT_EQ(seen, c.seen) << c.name;
    }
}

TEST(MachineInput, ThePointerMovesWithinTheDriversRangeOnceTheDriverIsReset) {
    std::vector<int> waits;
    // Built without Rig, whose constructor resets the mouse: the first poll here has to come
    // before any reset.
    Machine m(std::make_unique<PumpBackend>(
                  std::deque<std::vector<InputEvent>>{{InputEvent::pointer_at(10, 10), kLeftDown},
                                                      {InputEvent::pointer_at(700, 20)},
                                                      {InputEvent::pointer_at(700, 20)}},
                  true, waits),
              nullptr, platform::Transcript{});
    platform::MouseState s = m.mouse_poll();  // no driver yet: nothing moves, nothing is pressed
    EXPECT_FALSE(s.left);
    EXPECT_EQ(s.x, 320);
    m.mouse_reset();
    m.mouse_set_x_range(0, 600);
    s = m.mouse_poll();
    EXPECT_EQ(s.x, 600);
    EXPECT_EQ(s.y, 20);
}

TEST(MachineInput, KeysBecomeDosCodesAndF12IsTheMachinesWhereItTakesShots) {
    const auto cwd = std::filesystem::current_path();
    const auto dir = std::filesystem::temp_directory_path() / ("korvel-input-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Screenshots land in the current directory, so the test moves into one of its own where it
    // can count files.
    std::filesystem::current_path(dir);
    const auto files_in = [&] { return std::distance(std::filesystem::directory_iterator(dir), {}); };
    for (const bool shots : {true, false}) {
        // The file from the first pass is still there in the second, so only the difference is
        // compared.
        const auto before = files_in();
        Rig r({{InputEvent::key_of('a'), InputEvent::key_of(0, platform::kScanF12),
                InputEvent::key_of(0, platform::kScanUp)}},
              shots);
        r.m.set_graphics_mode();
        EXPECT_TRUE(r.m.key_pressed());
        std::vector<int> codes(r.m.key_buffer().begin(), r.m.key_buffer().end());
        // An extended key is two codes, 0 and then its scan code. F12 leaves neither when the
        // backend takes screenshots, only one file; otherwise it arrives just as Up does.
        std::vector<int> expected = {'a', 0, platform::kScanUp};
        if (!shots) expected = {'a', 0, platform::kScanF12, 0, platform::kScanUp};
        EXPECT_EQ(codes, expected) << shots;
        EXPECT_EQ(files_in() - before, shots ? 1 : 0);
    }
    // Left before it is deleted, so later tests don't run in a directory that is gone.
    std::filesystem::current_path(cwd);
    std::filesystem::remove_all(dir);
}

TEST(MachineInput, OneKeyMapMakesTheCombinationsAndDropsTheRepeatsOfTheOncePerPressKeys) {
    // What every backend hands the machine (a key with what is held and whether it repeats), and what
    // the key buffer gets without speech: the DOS scan codes, by number.
    struct Case {
        const char* what;
        InputEvent key;
        std::vector<int> buffer;
    };
    const auto ext = [](int scan, platform::KeyModifiers mods = {}) {
        return InputEvent::key_of(0, static_cast<std::uint8_t>(scan), mods);
    };
    const platform::KeyModifiers shift{true, false, false}, ctrl{false, true, false},
        repeat{false, false, true};
    const platform::KeyModifiers shift_ctrl{true, true, false};
    for (const Case& c : {
             Case{"Shift+F5 is a key of its own", ext(63, shift), {0, 88}},
             Case{"F5 alone", ext(63), {0, 63}},
             Case{"Ctrl+F5 is F5", ext(63, ctrl), {0, 63}},
             Case{"Shift+Ctrl+F5 is Shift+F5", ext(63, shift_ctrl), {0, 88}},
             Case{"Ctrl+Up without speech is Up", ext(72, ctrl), {0, 72}},
             Case{"Ctrl+Down without speech is Down", ext(80, ctrl), {0, 80}},
             Case{"Shift+Up is Up", ext(72, shift), {0, 72}},
             Case{"an arrow's repeat walks on", ext(75, repeat), {0, 75}},
             Case{"Ctrl alone without speech is nothing", ext(29), {}},
             Case{"Enter with Ctrl is Enter", InputEvent::key_of(13, 0, ctrl), {13}},
             Case{"a letter's repeat types on", InputEvent::key_of('a', 0, repeat), {'a'}},
             Case{"F12 where no shot is taken is the program's", ext(134), {0, 134}},
             Case{"F12's repeat is dropped", ext(134, repeat), {}},
         }) {
        Rig r({{c.key}}, false);
        r.m.key_pressed();
        EXPECT_EQ(std::vector<int>(r.m.key_buffer().begin(), r.m.key_buffer().end()), c.buffer) << c.what;
    }
    // The same map for the backends that do not pass through the machine's own sink (the recorder).
    EXPECT_FALSE(platform::dos_key(ext(29, repeat)));
    EXPECT_EQ(platform::dos_key(ext(29))->scan, 29);
    EXPECT_EQ(platform::dos_key(ext(80, ctrl))->scan, 145);
    EXPECT_EQ(platform::dos_key(ext(72, ctrl))->scan, 141);
}

TEST(MachineInput, ClosingTheWindowEndsTheProgramAndTheMachineStandsStillAfter) {
    // Closed at a key test, and in the middle of a pause with a key and a press queued before the close.
    const InputEvent quit = InputEvent::of(InputEvent::Kind::quit);
    for (const bool in_pause : {false, true}) {
        Rig r({{InputEvent::of(InputEvent::Kind::focus), InputEvent::key_of('a', 0), kLeftDown, quit},
               {InputEvent::key_of('b', 0)}});
        if (in_pause) r.m.delay(1000);
        else EXPECT_FALSE(r.m.key_pressed());
        ASSERT_TRUE(r.m.ended()) << in_pause;
        EXPECT_EQ(r.m.exit_code(), 0);
        const std::int64_t at_end = r.backend->now_;
        const std::size_t pumps = r.waits.size();
        // Nothing is handed, nothing waits: each loop of the program sees the end at its next look.
        EXPECT_FALSE(r.m.key_pressed());
        EXPECT_EQ(r.m.read_key(), platform::kExtendedKey);
        EXPECT_EQ(platform::read_whole_key(r.m).code, 0);
        EXPECT_FALSE(r.m.mouse_poll().left);
        r.m.delay(500);
        EXPECT_EQ(r.backend->now_, at_end) << in_pause;
        EXPECT_EQ(r.waits.size(), pumps) << in_pause;
        // A later end keeps the first one's code.
        r.m.exit(5);
        EXPECT_EQ(r.m.exit_code(), 0);
    }
}

TEST(MachineInput, AKeyTestRightAfterALookSleepsInTheWaitAndAKeyReadWaitsForItsKey) {
    Rig r({});
    r.m.key_pressed();  // right after the start
    r.m.key_pressed();  // right after a look: idle
    r.backend->now_ += 5;
    r.m.key_pressed();  // after work of its own: only looks
    // The first two calls each look with timeout 0 and, finding no key and no time passed since
    // the last look, wait 100. The 5 ms added before the third make it a look alone.
    EXPECT_EQ(r.waits, (std::vector<int>{0, 100, 0, 100, 0}));
    r.waits.clear();
    Rig k({{}, {}, {}, {InputEvent::key_of('x')}});
    EXPECT_EQ(k.m.read_key(), 'x');
    // The look and two waits use up the three empty batches, and the fourth pump brings the key,
    // so no further wait follows.
    EXPECT_EQ(k.waits, (std::vector<int>{0, 250, 250, 250}));
}
