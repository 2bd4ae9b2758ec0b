// The save dialog and the trail driven directly, for the faults a run of the game cannot reach: a move
// log that cannot be written out again under its own name, one longer than a load takes, one spoilt
// from outside while the game runs.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "game/game.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine/machine.h"
#include "platform/printing/printer.h"
#include "platform/script/script.h"
#include "platform/startup/options.h"
#include "read_all.h"
#include "route/dialogs.h"
#include "route/saved_position.h"
#include "route/trail.h"
#include "screen/text_styles.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

#ifndef _WIN32  // file size limits are POSIX's
TEST(SaveDialog, AFailedSaveKeepsTheEarlierSaveOfThatName) {
    const fs::path old_dir = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("korvel-save-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    fs::current_path(dir);

    std::string log;
    for (int i = 0; i < 10000; ++i) log += i % 2 ? "16 6 1\r\n" : "16 5 1\r\n";
    write("korvel.cfg", log);
    write("keep", "an earlier save\r\n");

    platform::WallClock clock;
    platform::parse_clock(platform::kDefaultClock, clock);
    const auto script = platform::parse_script("key a\ntype keep\nkey Enter\n");
    platform::Machine machine(
        std::make_unique<platform::HeadlessBackend>(script.commands, clock, platform::Adapter::vga), nullptr,
        platform::Transcript{});
    ASSERT_TRUE(machine.set_graphics_mode());
    game::Game game(machine);
    screen::centre_text(game.graphics());

    // The copy of the log runs into the file size limit half way.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    limit.rlim_cur = log.size() / 2;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    route::save_dialog(game, 1);
    const int code = game.machine.ended() ? game.machine.exit_code() : -1;
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(code, EFBIG);
    EXPECT_EQ(harness::read_all("keep"), "an earlier save\r\n");
    EXPECT_EQ(harness::read_all("korvel.cfg"), log);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 2u);  // no temporary file left

    fs::current_path(old_dir);
    fs::remove_all(dir);
}
#endif

// A folder of its own as the current directory, and a machine reading `keys`.
struct Fixture {
    fs::path old_dir = fs::current_path();
    fs::path dir = fs::temp_directory_path() / ("korvel-trail-" + std::to_string(std::random_device{}()));
    std::unique_ptr<platform::Machine> machine;

    explicit Fixture(const std::string& keys) {
        fs::create_directories(dir);
        fs::current_path(dir);
        platform::WallClock clock;
        platform::parse_clock(platform::kDefaultClock, clock);
        machine = std::make_unique<platform::Machine>(
            std::make_unique<platform::HeadlessBackend>(platform::parse_script(keys).commands, clock,
                                                        platform::Adapter::vga),
            nullptr, platform::Transcript{});
        machine->set_graphics_mode();
    }
    ~Fixture() {
        fs::current_path(old_dir);
        fs::remove_all(dir);
    }
};

TEST(SaveDialog, ALogLongerThanALoadTakesIsNotSaved) {
    Fixture f("key a\ntype keep\nkey Enter\nkey x\n");
    game::Game game(*f.machine);
    screen::centre_text(game.graphics());
    std::string log;
    while (log.size() <= route::kMaxLoadBytes) log += "16 5 1\r\n";
    write("korvel.cfg", log);
    route::save_dialog(game, 1);
    EXPECT_FALSE(fs::exists("keep"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(f.dir)) ++files;
    EXPECT_EQ(files, 1u);  // no temporary file either
    // One line less is a position a load takes: saved.
    log.resize(route::kMaxLoadBytes);
    write("korvel.cfg", log);
    Fixture again("key a\ntype keep\nkey Enter\n");
    write("korvel.cfg", log);
    game::Game second(*again.machine);
    screen::centre_text(second.graphics());
    route::save_dialog(second, 1);
    EXPECT_EQ(harness::read_all("keep"), log);
}

TEST(Trail, ALogThatEndsOnNoPlaceLeadsToTheStart) {
    for (const std::string& log : {std::string(), std::string("junk\r\n"), std::string("16 5 1\r\n99 9")}) {
        Fixture f("");
        game::Game game(*f.machine);
        write("korvel.cfg", log);
        const route::LoggedPosition p = route::trail_display(game, 1);
        EXPECT_EQ(p.x, game::kStart.x) << log;
        EXPECT_EQ(p.y, game::kStart.y) << log;
        EXPECT_EQ(p.z, game::kStart.z) << log;
    }
}

}  // namespace
