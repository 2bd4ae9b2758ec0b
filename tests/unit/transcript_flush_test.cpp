// The transcript goes out through a buffer: whatever the program has shown is in the file by the time
// it looks for input, pauses, plays a sound or ends, so a reader following the file never waits on it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "platform/printing/printer.h"
#include "platform/startup/options.h"
#include "read_all.h"

namespace {}  // namespace

TEST(TranscriptBuffer, EveryTextIsInTheFileWhenTheProgramWaitsOrEnds) {
    const auto path =
        std::filesystem::temp_directory_path() / ("korvel-transcript-" + std::to_string(getpid()));
    struct Case {
        const char* wait;
        std::function<void(platform::Machine&)> act;
    };
    const Case cases[] = {
        {"key test", [](platform::Machine& m) { m.key_pressed(); }},
        {"key read", [](platform::Machine& m) { m.read_key(); }},
        {"mouse poll", [](platform::Machine& m) { m.mouse_poll(); }},
        {"pause", [](platform::Machine& m) { m.delay(10); }},
        {"sound", [](platform::Machine& m) { m.play_sound_file("none.wav"); }},
    };
    for (const Case& c : cases) {
        platform::Transcript transcript;
        ASSERT_TRUE(transcript.open(path.string()));
        platform::WallClock clock;
        platform::parse_clock(platform::kDefaultClock, clock);
        platform::Machine m(
            std::make_unique<platform::HeadlessBackend>(platform::parse_script("key x\nkey y\n").commands,
                                                        clock, platform::Adapter::vga),
            nullptr, std::move(transcript));
        ASSERT_TRUE(m.set_graphics_mode());
        m.gfx().out_text_xy(10, 20, "Ahoj");
        c.act(m);
        const std::string shown = harness::read_all(path);
        EXPECT_NE(shown.find("mode graphics\ntext 10 20 "), std::string::npos) << c.wait << "\n" << shown;
        EXPECT_NE(shown.find("\"Ahoj\"\n"), std::string::npos) << c.wait;

        m.gfx().out_text_xy(10, 40, "Konec");
        m.exit(3);
        EXPECT_TRUE(harness::read_all(path).ends_with("\"Konec\"\nexit 3\n"))
            << c.wait;  // the machine still lives
    }
    std::filesystem::remove(path);
}
