// Runs korvel or citymap headless with a script in a fresh directory and collects what a player would
// see: the exit code, standard output and error, the transcript, files left behind and shots.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace harness {

struct Run {
    int exit_code = -1;
    std::string out;
    std::string err;
    std::vector<std::string> transcript;
    std::filesystem::path dir;

    // Index of the first transcript line containing `needle` at or after `from`, or -1.
    int find(const std::string& needle, int from = 0) const;
    bool has(const std::string& needle) const { return find(needle) >= 0; }
    std::string file(const std::string& name) const;  // bytes of a file in the run's directory
    bool exists(const std::string& name) const;
};

struct Shot {
    std::array<std::uint8_t, 640 * 480> px{};
    int at(int x, int y) const { return px[y * 640 + x]; }
};

class Sandbox {
public:
    Sandbox();   // a fresh, empty directory
    ~Sandbox();  // removed again unless KORVEL_KEEP_RUNS is set
    const std::filesystem::path& dir() const { return dir_; }
    void write(const std::string& name, const std::string& bytes) const;
    // Runs the program (KORVEL_BIN or CITYMAP_BIN) with the script text and arguments; a transcript is
    // always written.
    Run run(const std::string& program, const std::string& script,
            const std::vector<std::string>& args = {}) const;
    Shot shot(const std::string& name) const;
    // NAME=VALUE set in the environment of the programs this box runs.
    void set_env(const std::string& name, const std::string& value);

private:
    std::filesystem::path dir_;
    std::string env_;
};

Run korvel(const std::string& script, const std::vector<std::string>& args = {});
Run citymap(const std::string& script, const std::vector<std::string>& args = {});

// The nine sound files, written as small valid files, so that sound is on.
void write_sound_files(const Sandbox& box);

}  // namespace harness
