// Any bytes as korvel.cfg: the reader hands on one position a line (at least one, even for an empty
// file), each field at most two digits, and never reads outside its line. The harness works in a
// folder of its own: give it corpus folders by absolute names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "check.h"
#include "game/game.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine/machine.h"
#include "platform/printing/printer.h"
#include "platform/startup/options.h"
#include "route/move_log.h"

namespace {

game::Game& the_game() {
    static platform::Machine* machine = [] {
        // The log is a file of the current directory: a folder of the harness's own.
        char dir[] = "/tmp/korvel-fuzz-log-XXXXXX";
        if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
        platform::WallClock clock;
        platform::parse_clock(platform::kDefaultClock, clock);
        return new platform::Machine(
            std::make_unique<platform::HeadlessBackend>(platform::Script{}, clock, platform::Adapter::vga),
            nullptr, platform::Transcript{});
    }();
    static game::Game* g = new game::Game(*machine);
    return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::Game& g = the_game();
    std::ofstream(route::kLogName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::size_t lines = 0;
    for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    if (size == 0 || data[size - 1] != '\n') ++lines;
    std::size_t read = 0;
    route::LogReader reader(g);
    route::LoggedPosition p;
    while (reader.next(p)) {
        ++read;
        FUZZ_CHECK(p.x >= 0 && p.x <= 99 && p.y >= 0 && p.y <= 99 && p.z >= 0 && p.z <= 99);
    }
    reader.close();
    FUZZ_CHECK(read == lines);
    return 0;
}
