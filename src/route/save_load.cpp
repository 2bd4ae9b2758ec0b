// The save and load dialogs: a saved position is a copy of the move log under a typed name. Both
// write a temporary file beside the target and rename it over the target, so a failed copy never
// destroys what was there; a file offered for loading is checked whole before anything is written.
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

constexpr char kEndOfText = 26;

// Where the bytes go, and how a failure on the way is reported: the temporary file is removed first.
struct Target {
    game::Game& game;
    std::string report_name;  // the name the fatal report gives
    std::string temp;         // empty when writing straight to the target
    platform::OutputFile file;

    [[noreturn]] void fail(std::string_view operation, int error) {
        file.close();
        if (!temp.empty()) platform::remove_file(temp);
        game.m.fatal_io(operation, report_name, error);
    }
    void write(std::string_view bytes) {
        if (const int err = file.write(bytes)) fail("write to", err);
    }
};

// Opens the file the bytes are written to: a temporary one beside `final_name`, or, when `straight`,
// the name itself.
void open_target(Target& t, const std::string& final_name, bool straight) {
    if (!straight) t.temp = platform::temporary_name_beside(final_name);
    if (const int err = t.file.create(straight ? final_name : t.temp)) t.fail("create", err);
}

void finish_target(Target& t, const std::string& final_name) {
    if (const int err = t.file.close()) t.fail("close", err);
    if (t.temp.empty()) return;
    if (const int err = platform::rename_file(t.temp, final_name)) t.fail("replace", err);
}

// Copies the move log into the target byte for byte; a byte 26 ends the copy, as on a text file.
void copy_log(game::Game& game, Target& t) {
    platform::InputFile log;
    if (const int err = log.open(kLogName)) t.fail("open korvel.cfg for copying to", err);
    char chunk[4096];
    std::size_t n = 0;
    char ch = 0;
    while (!log.at_end()) {
        if (const int err = log.read_byte(ch)) t.fail("read korvel.cfg for copying to", err);
        if (ch == kEndOfText) break;
        chunk[n++] = ch;
        if (n == sizeof chunk) {
            t.write({chunk, n});
            n = 0;
        }
    }
    // The end test takes a read error for the end; one more read tells the two apart.
    if (ch != kEndOfText)
        if (const int err = log.read_byte(ch)) t.fail("read korvel.cfg for copying to", err);
    t.write({chunk, n});
    if (const int err = log.close()) game.m.fatal_io("close", kLogName, err);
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
    return Offered::position;
}

}  // namespace

LoggedPosition save_dialog(game::Game& game, int panel_colour) {
    script_panel(game, panel_colour, {"Chceš uložit"_k, " tvoji pozici ?"_k});
    if (!yes_no_prompt(game, 130)) return trail_display(game, panel_colour);
    const auto typed = file_name_entry(game, panel_colour);
    if (!typed) return trail_display(game, panel_colour);
    const std::string name = platform::kamenicky_to_utf8(*typed);
    const platform::FileStatus st = platform::file_status(name);
    // A device behind the name (a link to a printer, say) holds nothing a failed save could destroy
    // and cannot be renamed over: it is written straight. A link to a file keeps being a link.
    const bool straight = st.kind == platform::FileKind::other;
    const std::string final_name =
        st.link && st.kind == platform::FileKind::regular ? platform::resolved_name(name) : name;
    Target t{game, name, {}, {}};
    open_target(t, final_name, straight);
    copy_log(game, t);
    finish_target(t, final_name);
    return trail_display(game, panel_colour);
}

LoggedPosition load_dialog(game::Game& game, int panel_colour) {
    script_panel(game, panel_colour, {"Chceš načíst"_k, "uloženou pozici ?"_k});
    if (!yes_no_prompt(game, 130)) return trail_display(game, panel_colour);
    const auto typed = file_name_entry(game, panel_colour);
    if (!typed) return trail_display(game, panel_colour);
    std::string bytes;
    const Offered offered = read_offered(platform::kamenicky_to_utf8(*typed), bytes);
    if (offered == Offered::not_found) {
        notice(game, panel_colour, "Zadaný soubor"_k, "nebyl nalezen."_k);
        return trail_display(game, panel_colour);
    }
    if (offered == Offered::not_a_position || !is_saved_position(bytes)) {
        notice(game, panel_colour, "Soubor není"_k, "uloženou pozicí."_k);
        return trail_display(game, panel_colour);
    }
    Target t{game, kLogName, {}, {}};
    open_target(t, kLogName, false);
    t.write(bytes);
    finish_target(t, kLogName);
    return trail_display(game, panel_colour);
}

}  // namespace route
