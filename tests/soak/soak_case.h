// One run of the random-play soak, made from a seed alone: the files planted in the run's folder (good
// and bad saved positions, a directory, a pipe, links), the command line (every game parameter, the
// clock, the adapter, the printer) and a script of valid lines (keys of every kind, clicks anywhere,
// typed names with Czech letters, saves and loads, waits). The same seed gives the same run anywhere;
// a change here gives every seed a new run (see the seeds listed in tests/CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct Planted {
    enum class Kind { file, directory, pipe, link } kind = Kind::file;
    std::string name;
    std::string bytes;  // a file's bytes, a link's target
};

struct SoakCase {
    std::uint64_t seed = 0;
    std::vector<Planted> planted;
    std::vector<std::string> args;  // after --script and --transcript
    std::string script;
};

SoakCase make_case(std::uint64_t seed);

}  // namespace soak
