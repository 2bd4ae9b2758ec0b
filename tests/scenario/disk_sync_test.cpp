// What the game puts on the disk, and when, as a power cut would find it: each line of the move log is
// synced as it is written, a save and a load sync their new file before it replaces the old one and the
// folder after. A preloaded library (support/sync_log.cpp) writes down every fsync and rename.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "route/move_log.h"

using harness::Sandbox;

namespace {

struct Synced {
    std::vector<std::string> lines;
    std::string dir;  // the run's folder as the library sees it
    int find(const std::string& line, int from = 0) const {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<std::size_t>(i)] == line) return i;
        return -1;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
    // The last "rename FROM TO" onto `to`, with FROM given back.
    int last_rename_onto(const std::string& to, std::string& from) const {
        int at = -1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::istringstream in(lines[i]);
            std::string kind, a, b;
            in >> kind >> a >> b;
            if (kind == "rename" && b == to) {
                from = a;
                at = static_cast<int>(i);
            }
        }
        return at;
    }
};

Synced run_logged(Sandbox& box, const std::string& script) {
    const std::filesystem::path log = box.dir() / "sync.log";
    box.set_env("LD_PRELOAD", SYNC_LOG_LIBRARY);
    box.set_env("KORVEL_SYNC_LOG", log.string());
    // A program built with the address sanitizer wants its runtime loaded first; the library needs none.
    const char* asan = std::getenv("ASAN_OPTIONS");
    box.set_env("ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0");
    const harness::Run r = box.run(KORVEL_BIN, script, {"/B"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Synced s;
    s.dir = std::filesystem::canonical(box.dir()).string();
    std::istringstream in(r.file("sync.log"));
    for (std::string line; std::getline(in, line);) s.lines.push_back(line);
    return s;
}

const std::string kStart = "key Enter\n";

TEST(DiskSync, EveryLineOfTheMoveLogIsSyncedAsItIsWritten) {
    struct Case {
        const char* what;
        std::string script;
        int lines;
    };
    const Case cases[] = {
        {"the start", kStart, 1},
        {"two moves", kStart + "key Down\nkey Right\n", 3},
        {"an action", kStart + "key R\nkey Enter\nkey x\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox box;
        const Synced s = run_logged(box, c.script);
        // Each append syncs the log: one sync a line at least, the file's size telling the lines.
        EXPECT_GE(s.count("fsync " + s.dir + "/korvel.cfg"), c.lines);
        EXPECT_EQ(std::filesystem::file_size(box.dir() / "korvel.cfg"), 8u * static_cast<unsigned>(c.lines));
        // The log's name is on the disk too: the folder synced once it was made.
        EXPECT_GE(s.find("fsync " + s.dir), 0);
    }
}

TEST(DiskSync, ASaveAndALoadSyncTheNewFileBeforeItReplacesTheOldAndTheFolderAfter) {
    struct Case {
        const char* what;
        std::string script;
        std::string target;
    };
    const std::string save = "key F2\nkey a\ntype pos\nkey Enter\n";
    const Case cases[] = {
        {"a save", kStart + "key Down\n" + save, "pos"},
        {"a save over an earlier one", kStart + save + "key Down\n" + save, "pos"},
        {"a load", kStart + save + "key Down\nkey F3\nkey a\ntype pos\nkey Enter\n", "korvel.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox box;
        const Synced s = run_logged(box, c.script);
        const std::string target = s.dir + "/" + c.target;
        // The last replacement of the target.
        std::string from;
        const int renamed = s.last_rename_onto(target, from);
        ASSERT_GE(renamed, 0) << "never replaced";
        EXPECT_NE(from, target);
        // The temporary file synced before the rename, the folder after it.
        int synced_before = -1;
        for (int i = 0; i < renamed; ++i)
            if (s.lines[static_cast<std::size_t>(i)] == "fsync " + from) synced_before = i;
        EXPECT_GE(synced_before, 0) << from << " never synced before it replaced " << target;
        EXPECT_GE(s.find("fsync " + s.dir, renamed + 1), 0) << "the folder not synced after the rename";
    }
}

}  // namespace
