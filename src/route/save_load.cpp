// The save and load dialogs: a saved position is a copy of the move log under a typed name. Both
// write a temporary file beside the target, put it on the disk and rename it over the target, so a
// failed copy or a crash never destroys what was there; a file offered for loading is checked whole
// before anything is written.
#include <string>

#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/kamenicky.h"
#include "route/dialog_panel.h"
#include "route/dialogs.h"
#include "route/file_name_entry.h"
#include "route/saved_position.h"
#include "route/trail.h"
#include "screen/text_styles.h"
#include "screen/widgets.h"

namespace route {

using namespace platform::literals;

namespace {

// Where the bytes go, and how a failure on the way is reported: the temporary file is removed first.
struct Target {
    game::Game& game;
    std::string report_name;  // the name the fatal report gives
    std::string final_name;   // the file replaced: a link's target, so the link stays
    std::string temp;
    platform::OutputFile file;

    bool failed = false;  // the program has ended with the fatal report: the rest is not done

    void fail(std::string_view operation, int error) {
        file.close();
        if (!temp.empty()) platform::remove_file(temp);
        temp.clear();
        failed = true;
        game.machine.fatal_io(operation, report_name, error);
    }
    void write(std::string_view bytes) {
        if (failed) return;
        if (const int err = file.write(bytes)) fail("write to", err);
    }
};

// Opens a new temporary file beside the file that `name` stands for (through a link to a regular
// file, beside the file it points to).
void open_target(Target& t, const std::string& name) {
    const platform::FileStatus st = platform::file_status(name);
    t.final_name = st.link && st.kind == platform::FileKind::regular ? platform::resolved_name(name) : name;
    if (const int err = t.file.create_temporary_beside(t.final_name, t.temp)) t.fail("create", err);
}

void finish_target(Target& t) {
    if (t.failed) return;
    if (const int err = t.file.sync()) return t.fail("write to", err);
    if (const int err = t.file.close()) return t.fail("close", err);
    if (const int err = platform::rename_file(t.temp, t.final_name)) return t.fail("replace", err);
    t.temp.clear();
    if (const int err = platform::sync_directory_of(t.final_name)) t.fail("replace", err);
}

// Reads the move log up to its first byte 26 into `bytes`, as a copy of a text file ends there; false
// when it holds more than a load takes, so that nothing is saved that could not be loaded again, and
// when reading it failed (which ends the program).
bool read_log(game::Game& game, std::string& bytes) {
    const auto failed = [&](std::string_view operation, int error) {
        game.machine.fatal_io(operation, kLogName, error);
        return false;
    };
    platform::InputFile log;
    if (const int err = log.open(kLogName)) return failed("open", err);
    char ch = 0;
    while (!log.at_end()) {
        if (const int err = log.read_byte(ch)) return failed("read", err);
        if (ch == kEndOfText) break;
        if (bytes.size() == kMaxLoadBytes) return false;
        bytes += ch;
    }
    // The end test takes a read error for the end; one more read tells the two apart.
    if (ch != kEndOfText)
        if (const int err = log.read_byte(ch)) return failed("read", err);
    if (const int err = log.close()) return failed("close", err);
    return true;
}

enum class Offered { position, not_found, not_a_position };

// Reads a file offered for loading whole (up to the size limit) into `bytes`.
Offered read_offered(const std::string& name, std::string& bytes) {
    const platform::FileStatus st = platform::file_status(name);
    // Directories, devices and pipes are no saved files; a device could also block or never end.
    if (st.kind != platform::FileKind::regular) return Offered::not_found;
    if (st.size > kMaxLoadBytes) return Offered::not_a_position;
    platform::InputFile in;
    if (in.open(name) != 0) return Offered::not_found;
    bytes.clear();
    char ch = 0;
    while (!in.at_end()) {
        if (in.read_byte(ch) != 0) return Offered::not_found;
        bytes += ch;
        if (bytes.size() > kMaxLoadBytes) return Offered::not_a_position;  // it grew since it was looked at
    }
    if (in.read_byte(ch) != 0) return Offered::not_found;  // the end test takes a read error for the end
    if (in.close() != 0) return Offered::not_found;
    bytes.resize(loaded_part(bytes).size());
    return Offered::position;
}

}  // namespace

LoggedPosition save_dialog(game::Game& game, int panel_colour) {
    script_panel(game, panel_colour, {"Chceš uložit"_k, " tvoji pozici ?"_k});
    if (!yes_no_prompt(game, 130)) return trail_display(game, panel_colour);
    const auto typed = file_name_entry(game, panel_colour);
    if (!typed) return trail_display(game, panel_colour);
    const std::string name = platform::kamenicky_to_utf8(*typed);
    // Only a regular file (or nothing) is replaced: a directory cannot be, and a device or a pipe is
    // no saved position of the player's (opening a pipe could block for ever). Only what a load takes
    // back is written.
    const platform::FileKind kind = platform::file_status(name).kind;
    std::string bytes;
    if (kind == platform::FileKind::directory || kind == platform::FileKind::other ||
        !read_log(game, bytes) || !is_saved_position(bytes)) {
        if (game.machine.ended()) return {};
        notice(game, panel_colour, "Pozici nelze"_k, "uložit."_k);
        return trail_display(game, panel_colour);
    }
    Target t{game, name, {}, {}, {}, false};
    open_target(t, name);
    t.write(bytes);
    finish_target(t);
    return trail_display(game, panel_colour);
}

LoggedPosition load_dialog(game::Game& game, int panel_colour) {
    script_panel(game, panel_colour, {"Chceš načíst"_k, "uloženou pozici ?"_k});
    if (!yes_no_prompt(game, 130)) return trail_display(game, panel_colour);
    const auto typed = file_name_entry(game, panel_colour);
    if (!typed) return trail_display(game, panel_colour);
    std::string name = platform::kamenicky_to_utf8(*typed);
    // Names were not case-sensitive where saved positions come from: a name that is not there stands
    // for the one file that matches it ignoring case.
    const platform::FileStatus st = platform::file_status(name);
    if (st.kind == platform::FileKind::missing && !st.link)
        if (std::string match = platform::only_match_ignoring_case(name); !match.empty()) name = match;
    std::string bytes;
    const Offered offered = read_offered(name, bytes);
    if (offered == Offered::not_found) {
        notice(game, panel_colour, "Zadaný soubor"_k, "nebyl nalezen."_k);
        return trail_display(game, panel_colour);
    }
    if (offered == Offered::not_a_position || !is_saved_position(bytes)) {
        notice(game, panel_colour, "Soubor není"_k, "uloženou pozicí."_k);
        return trail_display(game, panel_colour);
    }
    Target t{game, kLogName, {}, {}, {}, false};
    open_target(t, kLogName);
    t.write(bytes);
    finish_target(t);
    return trail_display(game, panel_colour);
}

}  // namespace route
