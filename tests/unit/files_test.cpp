// The platform's file pieces that the save and load dialogs stand on: temporary files that never reuse
// a name, and names matched ignoring letter case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "platform/files.h"
#include "platform/shown_path.h"

namespace fs = std::filesystem;

namespace {

class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("korvel-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_ / "sub");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // UTF-8 names, on Windows too (where a path of a plain string is in the system's code page).
    static fs::path utf8_path(const std::string& name) {
        return fs::path(std::u8string(name.begin(), name.end()));
    }
    std::string at(const std::string& name) const {
        const std::u8string full = (dir_ / utf8_path(name)).u8string();
        return std::string(full.begin(), full.end());
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / utf8_path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / utf8_path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(Folder, TemporaryFilesAreNewFilesBesideTheirTargetNeverAnEarlierOne) {
    write("sub/target", "kept");
    std::set<std::string> names;
    // All twenty objects live until the test ends, so each new name is picked while the earlier
    // files still exist.
    platform::OutputFile files[20];
    for (platform::OutputFile& f : files) {
        std::string temp;
        ASSERT_EQ(f.create_temporary_beside(at("sub/target"), temp), 0);
        EXPECT_EQ(fs::path(temp).parent_path(), dir_ / "sub");
        // The insert reports false for a name already in the set, which is how a repeat shows.
        EXPECT_TRUE(names.insert(temp).second) << temp;
        EXPECT_EQ(f.write("x"), 0);
    }
    // Read back before the OutputFile objects are destroyed, so the byte must already have reached
    // the file.
    for (const std::string& n : names) EXPECT_EQ(std::ifstream(n).rdbuf()->sgetc(), 'x');
    EXPECT_EQ(read("sub/target"), "kept");
    std::string temp;
    platform::OutputFile nowhere;
    // A missing folder is reported as an errno value and not created.
    EXPECT_EQ(nowhere.create_temporary_beside(at("missing/target"), temp), ENOENT);
}

// What a save and a load stand on, in every system's own terms: bytes kept as written (no line end
// changed), a rename over an earlier file that replaces it in one step, a rename to a new name that
// never replaces one, a folder refused as a file, names with Czech letters.
TEST_F(Folder, FilesKeepTheirBytesAndRenamesReplaceOnlyWhenAsked) {
    const std::string bytes = "16 5 1\r\n16 6 1\r\n\n\x1a\r";
    platform::OutputFile out;
    ASSERT_EQ(out.create(at("sub/žluť")), 0);
    ASSERT_EQ(out.write(bytes), 0);
    ASSERT_EQ(out.sync(), 0);
    ASSERT_EQ(out.close(), 0);
    EXPECT_EQ(read("sub/žluť"), bytes);
    platform::InputFile in;
    ASSERT_EQ(in.open(at("sub/žluť")), 0);
    std::string back;
    for (char c = 0; !in.at_end() && in.read_byte(c) == 0;) back += c;
    EXPECT_EQ(back, bytes);
    in.close();

    struct Case {
        const char* what;
        bool replace;
        int error;
        const char *source_after, *target_after;  // nullptr: no such file
    };
    for (const Case& c : {Case{"over an earlier file", true, 0, nullptr, "new"},
                          Case{"to a new name, one taken", false, EEXIST, "new", "old"}}) {
        write("sub/from", "new");
        write("sub/to", "old");
        const int err = c.replace ? platform::rename_file(at("sub/from"), at("sub/to"))
                                  : platform::rename_to_new_name(at("sub/from"), at("sub/to"));
        EXPECT_EQ(err, c.error) << c.what;
        EXPECT_EQ(fs::exists(dir_ / "sub/from"), c.source_after != nullptr) << c.what;
        if (c.source_after) {
            EXPECT_EQ(read("sub/from"), c.source_after) << c.what;
        }
        EXPECT_EQ(read("sub/to"), c.target_after) << c.what;
    }
    EXPECT_EQ(platform::rename_to_new_name(at("sub/from"), at("sub/fresh")), 0);
    EXPECT_EQ(read("sub/fresh"), "new");

    EXPECT_EQ(in.open(at("sub")), EISDIR);
    EXPECT_EQ(out.create(at("sub")), EISDIR);
}

TEST_F(Folder, ANameStandsForTheOneEntryThatMatchesItIgnoringCase) {
    struct Case {
        std::vector<std::string> entries;
        std::string asked;
        std::string found;  // "" for none
    };
    const Case cases[] = {
        {{"POZ"}, "poz", "POZ"},
        {{"čťŘĚŽŮ"}, "ČŤřěžů", "čťŘĚŽŮ"},
        {{"ĹĽŔ"}, "ĺľŕ", "ĹĽŔ"},  // capitals on odd code points
        {{"ÁÉÍÓÚÝÄÖÜÔ"}, "áéíóúýäöüô", "ÁÉÍÓÚÝÄÖÜÔ"},
        {{"POZ1"}, "poz", ""},
        {{"Š"}, "s", ""},  // a letter with a mark is not the plain one
#ifndef _WIN32
        // Windows' names ignore case and are UTF-16: two names of one spelling, or bytes that are no
        // UTF-8, cannot be there.
        {{"POZ", "poZ"}, "Poz", ""},
        {{"\xff\xfe"}, "\xff\xfe", "\xff\xfe"},  // bytes that are no UTF-8 match only themselves
        {{"\xff"}, "\xfe", ""},
#endif
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_ / "sub");
        fs::create_directories(dir_ / "sub");
        for (const std::string& e : c.entries) write("sub/" + e, "");
        EXPECT_EQ(platform::only_match_ignoring_case(at("sub/" + c.asked)),
                  c.found.empty() ? "" : at("sub/" + c.found))
            << c.asked;
    }
}

}  // namespace

// A notice names a file with its folder, the home folder as ~ (only a whole folder of the path).
#ifndef _WIN32  // POSIX paths: on Windows the names have drives and backslashes
TEST(ShownPath, TheFolderWithTheHomeAsTilde) {
    struct Case {
        const char* name;
        const char* home;
        const char* shown;
    };
    for (const Case& c :
         {Case{"/home/ann/.local/share/korvel/a.png", "/home/ann", "~/.local/share/korvel/a.png"},
          Case{"/home/ann/a.png", "/home/ann/", "~/a.png"},
          Case{"/home/anna/a.png", "/home/ann", "/home/anna/a.png"},
          Case{"/home/ann", "/home/ann", "/home/ann"},
          Case{"/srv/game/./a.png", "/home/ann", "/srv/game/a.png"}, Case{"/a.png", "/", "/a.png"},
          Case{"/a.png", "", "/a.png"}})
        EXPECT_EQ(platform::shown_path(c.name, c.home), c.shown) << c.name << " " << c.home;
    // A name of the current folder is shown with it.
    EXPECT_EQ(platform::shown_path("trasa.pdf", "/nowhere"),
              (std::filesystem::current_path() / "trasa.pdf").string());
}
#endif
