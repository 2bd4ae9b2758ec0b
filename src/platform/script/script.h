// The headless run's script: one command a line (key, type, wait, mouse, press, release, click, shot,
// close), read and checked completely before the program starts, and kept in a few bytes a command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A script file may hold at most this much, and a line at most this much.
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;
inline constexpr std::size_t kMaxScriptLineBytes = 64u << 10;

// One command, as read back from a Script; the views point into the script that gave it.
struct ScriptCommand {
    enum class Kind : std::uint8_t { key, type, wait, mouse, press, release, click, shot, close };
    Kind kind = Kind::close;
    int line = 0;
    std::string_view codes;  // key, type: the DOS key-buffer codes
    int x = 0, y = 0;        // mouse, click
    long ms = 0;             // wait
    std::string_view path;   // shot
};

// The commands of a script in order, each stored as its kind, the step from the line before and its
// arguments in variable-length numbers and bytes: a few bytes a command, read back as the run goes.
class Script {
public:
    struct Cursor {
        std::size_t offset = 0;
        int line = 0;
    };

    void add(const ScriptCommand& c);
    void clear() { *this = Script{}; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::size_t stored_bytes() const { return data_.size(); }

    bool at_end(const Cursor& at) const { return at.offset >= data_.size(); }
    // The command at `at`, which moves past it.
    ScriptCommand read(Cursor& at) const;
    // The i-th command, found by reading from the start.
    ScriptCommand operator[](std::size_t i) const;

private:
    std::string data_;
    std::size_t count_ = 0;
    int last_line_ = 0;
};

struct ParsedScript {
    Script commands;
    std::string error;  // "line N: ..." when the script is malformed, or why it cannot be read
};

ParsedScript parse_script(std::string_view text);
// Reads and checks the script file at `path` line by line; error names the file when it cannot be read
// (a directory, a read error) or is over the bounds above.
ParsedScript load_script(const std::string& path);
// The key-buffer codes of a key name ("a", "á", "Enter", "Down", "F10"...); empty when unknown.
std::string key_codes(const std::string& name);
// The name the script driver takes for key-buffer codes ("Enter", "F12", "Space", "á"); empty when the
// codes are no single key a script can press.
std::string key_name(const std::string& codes);

}  // namespace platform
