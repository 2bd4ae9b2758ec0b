/*
 * Judges a finished run from how it ended and from the files in its folder. check_run looks at the
 * ending first, then collects the planted bytes a load could have put into the log, and hands the
 * move log and the other saved files to check_log. check_log tests the shape of every line, then
 * tries each possible opening of the log and lets check_walk follow the steps after it. Faults
 * travel as strings, and the first one check_run meets ends the check.
 */
#include "soak_check.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "read_all.h"
#include "route/move_log.h"
#include "route/saved_position.h"
#include "world/place_table.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

bool one_step(const route::LoggedPosition& a, const route::LoggedPosition& b) {
    // The distances are summed, so standing still passes and a diagonal fails: from (16,5,1) to
    // (16,5,0) gives 1, to (17,6,1) gives 2.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) <= 1;
}

// The walk after a prefix of `log`: "" when every line after `from` is a place one step from the last.
std::string check_walk(const std::string& log, std::size_t from) {
    // `from` must be at least 8 and a multiple of 8, because the walk sets out from the line just
    // before it. After a single start line `from` is 8, and bytes 0 to 5 are parsed without their
    // \r\n.
    route::LoggedPosition last = route::parse_log_line(std::string_view(log).substr(from - 8, 6));
    for (std::size_t at = from; at < log.size(); at += 8) {
        const route::LoggedPosition p = route::parse_log_line(std::string_view(log).substr(at, 6));
        const std::string where = "line " + std::to_string(at / 8 + 1) + " (" + log.substr(at, 6) + ")";
        if (!world::find_place(p.x, p.y, p.z)) return where + " is no place";
        if (!one_step(last, p)) return where + " is more than one step from the line before";
        last = p;
    }
    return {};
}

}  // namespace

std::string check_log(const std::string& log, const std::vector<std::string>& loadable) {
    // Tested first, so that each 8-byte slice below is a full line.
    if (log.size() % 8 != 0) return "the log is not whole lines (" + std::to_string(log.size()) + " bytes)";
    for (std::size_t at = 0; at < log.size(); at += 8) {
        const std::string_view line = std::string_view(log).substr(at, 8);
        const route::LoggedPosition p = route::parse_log_line(line.substr(0, 6));
        // Writing the parsed numbers out again and comparing catches wrong padding or line ends
        // that the parse alone may let through.
        if (line != route::log_line(p.x, p.y, p.z) || p.x < 1 || p.x > 24 || p.y < 1 || p.y > 13 || p.z < 0 ||
            p.z > 1)
            return "line " + std::to_string(at / 8 + 1) + " is no log line on the grid";
    }
    if (log.empty()) return {};  // created, killed before the first line: not in these runs, but whole
    std::string first_fault = "the log starts with neither the start nor a loaded file";
    std::vector<std::string> starts = loadable;
    starts.push_back(route::log_line(16, 5, 1));
    for (const std::string& start : starts) {
        // A start longer than the log fails the comparison too, so check_walk gets a `from` inside
        // the log or at its end.
        if (start.empty() || log.compare(0, start.size(), start) != 0) continue;
        const std::string fault = check_walk(log, start.size());
        if (fault.empty()) return {};
        // A bad walk does not settle it, since the log may also begin with another, shorter or
        // longer, start. When all fail, the fault of the last start that matched is told.
        first_fault = fault;
    }
    return first_fault;
}

std::string check_run(const SoakCase& c, const harness::Ending& e, const fs::path& dir) {
    // This comes before the signal test because a run out of time is killed, and would otherwise
    // be told as signal 9.
    if (e.timed_out) return "no end within the time limit";
    if (!e.exited) return "ended by signal " + std::to_string(e.signal);
    for (const char* report :
         {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
        if (e.err.find(report) != std::string::npos) return std::string("sanitizer report: ") + report;
    // The number in the report must be the exit code itself: exit 5 needs "Fatal I/O error 5:",
    // and the colon keeps 52 from matching.
    const bool fatal_io = e.err.find("Fatal I/O error " + std::to_string(e.code) + ":") != std::string::npos;
    switch (e.code) {
    case 0:
    case 1: break;
    case 2:
        if (e.err.find("the run cannot go on") == std::string::npos) return "exit 2 without a script stall";
        break;
    case 70: return "internal error (exit 70)";
    default:
        if (!fatal_io) return "exit " + std::to_string(e.code) + " without the fatal I/O error report";
    }

    // The bytes a load can bring into the log: what the planted files offer (a save during the run
    // copies the log, which starts with one of these itself).
    std::vector<std::string> loadable;
    std::set<std::string> planted;
    std::string old_log;
    for (const Planted& p : c.planted) {
        planted.insert(p.name);
        if (p.kind != Planted::Kind::file) continue;
        if (p.name == route::kLogName) old_log = p.bytes;
        // Only the part a load would take counts, and only if it is a saved position; other
        // planted files cannot explain the start of a log.
        const std::string part(route::loaded_part(p.bytes));
        if (route::is_saved_position(part)) loadable.push_back(part);
    }
    const bool log_there = fs::exists(fs::symlink_status(dir / route::kLogName));
    const std::string log = log_there ? harness::read_all(dir / route::kLogName) : std::string();
    const bool log_kept = log_there && !old_log.empty() && log == old_log;  // the run ended before it began
    // Exit 1 passes with no log at all or with a planted, non-empty log still byte for byte the
    // same.
    if (e.code == 1 && log_there && !log_kept) return "exit 1 left a move log";
    if (log_there && !log_kept)
        if (std::string fault = check_log(log, loadable); !fault.empty()) return "korvel.cfg: " + fault;

    // Every file a save wrote holds a log too, and no temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".korvel-", 0) == 0) return "a temporary file was left: " + name;
        // F12 leaves screenshots named korvel-YYYYMMDD-HHMMSS[-N].png beside the saves.
        const bool screenshot =
            name.rfind("korvel-", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        if (screenshot || name == route::kLogName || name == "test.script" || name == "transcript.txt" ||
            name == "stdout.txt" || name == "obraz.png" || name == "tisk.prn" || !entry.is_regular_file() ||
            entry.is_symlink())
            continue;
        // A planted file with its own bytes was not written by the run, so even a bad one is
        // passed over; a new or changed file must hold a log.
        bool unchanged = false;
        for (const Planted& p : c.planted)
            if (p.name == name && p.kind == Planted::Kind::file && harness::read_all(entry.path()) == p.bytes)
                unchanged = true;
        if (unchanged) continue;
        if (std::string fault = check_log(harness::read_all(entry.path()), loadable); !fault.empty())
            return "saved file " + name + ": " + fault;
    }
    return {};
}

}  // namespace soak
