// The move log korvel.cfg: one 6-character line (x, y, z, each right-aligned in two characters) and
// CR LF per position the player has stood on. Every operation is tested at once; a failure ends the
// program with the fatal I/O error report, and an ended program no longer touches the log.
#pragma once

#include <cstdint>
#include <string>

#include "game/game.h"
#include "platform/files.h"

namespace route {

inline constexpr const char* kLogName = "korvel.cfg";

struct LoggedPosition {
    std::int16_t x = 0, y = 0, z = 0;
};

// The 8 bytes of a log line.
std::string log_line(int x, int y, int z);

void create_log(game::Game& game);
void append_position(game::Game& game, int x, int y, int z);
void delete_log(game::Game& game);

// Reads the log line by line (at least one line, even from an empty file).
class LogReader {
public:
    explicit LogReader(game::Game& game);  // opens the log
    ~LogReader();
    bool next(LoggedPosition& out);  // false once the end was reached after the last line, or a failure
    void close();

private:
    void fail(std::string_view operation, int error);  // ends the program; no more lines
    game::Game& game_;
    platform::InputFile file_;
    bool first_ = true;
    bool done_ = false;
};

// Parses the fields of one line the way the reader does (a field with a leading space is its second
// character; non-digits read as 0).
LoggedPosition parse_log_line(std::string_view line);

}  // namespace route
