// Whole games on headless machines in one process, as a test or a page that restarts the game runs
// them: each run has its own record, bound to its own machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine/machine.h"
#include "platform/printing/printer.h"
#include "platform/script/script.h"
#include "platform/startup/options.h"
#include "read_all.h"
#include "route/move_log.h"
#include "shell/game_main.h"

namespace {

class GameRuns : public ::testing::Test {
protected:
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        std::mt19937_64 rng(std::random_device{}());
        dir_ = std::filesystem::temp_directory_path() / ("korvel-runs-" + std::to_string(rng()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_dir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    struct Result {
        int exit_code;
        std::string log, transcript;
    };

    // One game from its first screen to the end of the script, on a machine of its own that is gone
    // when the run returns.
    Result run_once(const std::string& script) {
        platform::WallClock clock;
        platform::parse_clock(platform::kDefaultClock, clock);
        const platform::ParsedScript parsed = platform::parse_script(script);
        EXPECT_EQ(parsed.error, "");
        const std::filesystem::path transcript_path = dir_ / "transcript.txt";
        int code = -1;
        {
            platform::Transcript transcript;
            EXPECT_TRUE(transcript.open(transcript_path.string()));
            auto machine = std::make_unique<platform::Machine>(
                std::make_unique<platform::HeadlessBackend>(parsed.commands, clock, platform::Adapter::vga),
                nullptr, std::move(transcript));
            shell::run_game(*machine, {"/B"});
            if (machine->ended()) code = machine->exit_code();
        }
        return {code, harness::read_all(dir_ / "korvel.cfg"), harness::read_all(transcript_path)};
    }

private:
    std::filesystem::path old_dir_, dir_;
};

// A record kept from the first run would draw the second game on the first, freed machine.
TEST_F(GameRuns, TwoGamesInOneProcessEachOnItsOwnMachine) {
    const Result first = run_once("key Enter\nkey Down\n");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.log, route::log_line(16, 5, 1) + route::log_line(16, 6, 1));

    const Result second = run_once("key Enter\nkey Up\n");
    EXPECT_EQ(second.exit_code, 0);
    EXPECT_EQ(second.log, route::log_line(16, 5, 1) + route::log_line(16, 4, 1));
    // The second machine shows its own game: the main screen and the position it walked to.
    EXPECT_NE(second.transcript.find("\"Aktuální\""), std::string::npos);
    EXPECT_NE(second.transcript.find("\"16,4,1\""), std::string::npos);
}

}  // namespace
