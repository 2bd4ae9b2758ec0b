#include "route/move_log.h"

namespace route {

namespace {

// Pads a single digit to two characters; 0 to 99 is the range that field_value can read back from
// such a field.
void append_field(std::string& out, int v) {
    const std::string s = std::to_string(v);
    if (s.size() == 1) out += ' ';
    out += s;
}

int field_value(std::string_view field) {
    // A field with a leading space is its second character alone; anything not decimal reads as 0.
    if (!field.empty() && field[0] == ' ') field.remove_prefix(1);
    if (field.empty()) return 0;
    int v = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

// Position 5, 12, 3 becomes " 512 3" plus the line end, with no separators, so the reader relies
// on fixed columns.
std::string log_line(int x, int y, int z) {
    std::string out;
    append_field(out, x);
    append_field(out, y);
    append_field(out, z);
    out += "\r\n";
    return out;
}

// Each operation stops at its first failure, which ends the program; once it has ended the log is no
// longer touched.
void create_log(game::Game& game) {
    if (game.machine.ended()) return;
    platform::OutputFile f;
    if (const int err = f.create(kLogName)) return game.machine.fatal_io("create", kLogName, err);
    if (const int err = f.close()) return game.machine.fatal_io("close", kLogName, err);
    // The log's name on the disk too, so the lines synced into it are found after a power cut.
    if (const int err = platform::sync_directory_of(kLogName)) game.machine.fatal_io("create", kLogName, err);
}

void append_position(game::Game& game, int x, int y, int z) {
    if (game.machine.ended()) return;
    platform::OutputFile f;
    if (const int err = f.open_append(kLogName)) return game.machine.fatal_io("append to", kLogName, err);
    // A line is there whole or not at all, even when the disk is full or a size limit is met.
    if (const int err = f.write_whole(log_line(x, y, z)))
        return game.machine.fatal_io("write to", kLogName, err);
    // On the disk as soon as the move is made: the log is the game's only record of play.
    if (const int err = f.sync()) return game.machine.fatal_io("write to", kLogName, err);
    if (const int err = f.close()) game.machine.fatal_io("close", kLogName, err);
}

void delete_log(game::Game& game) {
    create_log(game);
    if (game.machine.ended()) return;
    if (const int err = platform::remove_file(kLogName)) game.machine.fatal_io("delete", kLogName, err);
}

LoggedPosition parse_log_line(std::string_view line) {
    // A field starting past the end is empty and reads as 0, so " 512" parses as 5, 12, 0.
    auto field = [&](std::size_t at) { return at < line.size() ? line.substr(at, 2) : std::string_view(); };
    LoggedPosition p;
    p.x = static_cast<std::int16_t>(field_value(field(0)));
    p.y = static_cast<std::int16_t>(field_value(field(2)));
    p.z = static_cast<std::int16_t>(field_value(field(4)));
    return p;
}

LogReader::LogReader(game::Game& game) : game_(game) {
    if (game_.machine.ended()) done_ = true;
    else if (const int err = file_.open(kLogName)) fail("open", err);
}

void LogReader::fail(std::string_view operation, int error) {
    game_.machine.fatal_io(operation, kLogName, error);
    done_ = true;
}

LogReader::~LogReader() { file_.close(); }

bool LogReader::next(LoggedPosition& out) {
    if (done_) return false;
    // The end is tested after each line, so even an empty log yields one line.
    if (!first_ && file_.at_end()) {
        if (file_.error()) fail("read", file_.error());
        done_ = true;
        return false;
    }
    first_ = false;
    char line[8];
    std::size_t n = 0;
    for (;;) {
        if (file_.at_end()) {
            if (file_.error()) {
                fail("read", file_.error());
                return false;
            }
            break;
        }
        char ch = 0;
        if (const int err = file_.read_byte(ch)) {
            fail("read", err);
            return false;
        }
        if (ch == '\n') break;
        if (ch == '\r') continue;
        if (n < sizeof line) line[n++] = ch;
    }
    out = parse_log_line(std::string_view(line, n < 6 ? n : 6));
    return true;
}

void LogReader::close() {
    if (const int err = file_.close()) fail("close", err);
}

}  // namespace route
