// The headless run's script: one command a line (key, type, wait, mouse, press, release, click, shot,
// close), read and checked completely before the program starts.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct ScriptCommand {
    enum class Kind { key, type, wait, mouse, press, release, click, shot, close } kind = Kind::close;
    int line = 0;
    std::string codes;  // key, type: the DOS key-buffer codes
    int x = 0, y = 0;   // mouse, click
    long ms = 0;        // wait
    std::string path;   // shot
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when the script is malformed
};

ParsedScript parse_script(const std::string& text);
// The key-buffer codes of a key name ("a", "á", "Enter", "Down", "F10"...); empty when unknown.
std::string key_codes(const std::string& name);
// The name the script driver takes for key-buffer codes ("Enter", "F12", "Space", "á"); empty when the
// codes are no single key a script can press.
std::string key_name(const std::string& codes);

}  // namespace platform
