// The keys a player is told of outside the game, against the buttons of the play screen: the page's
// on-screen keys, the manual page's KEYS and the README's key table each name exactly the keys that
// press a button (the speech's and the screenshot's keys aside), so a button added to the layout is
// missed by none of them.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "read_all.h"
#include "screen/layout.h"

namespace {

using Keys = std::set<std::string>;

// The keys of the play screen's buttons, as the lists write them: a text button's capital letter, a
// function key's label; the arrows as one entry.
Keys button_keys() {
    Keys keys;
    for (const screen::ButtonLayout& b : screen::kButtons) {
        switch (b.kind) {
        case screen::ButtonKind::text: keys.insert(std::string(1, static_cast<char>(b.key1))); break;
        case screen::ButtonKind::function_key: keys.insert(std::string(b.label)); break;
        case screen::ButtonKind::arrow_key: keys.insert("arrows"); break;
        }
    }
    return keys;
}

// The machine's own keys, which press no button: the speech's and the screenshot's.
const Keys kMachineKeys = {"F5", "F6", "F7", "F8", "F12"};

// Letters and function keys named in `text`, "arrow keys" as "arrows"; the machine's keys left out.
Keys keys_named(const std::string& text) {
    Keys keys;
    const std::regex key(R"((^|[^A-Za-z0-9+])(F[0-9]+|[A-Z])(?=$|[^A-Za-z0-9]))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
        if (!kMachineKeys.contains((*it)[2].str())) keys.insert((*it)[2].str());
    if (text.find("arrow keys") != std::string::npos) keys.insert("arrows");
    return keys;
}

std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t a = text.find(from);
    if (a == std::string::npos) return {};
    const std::size_t b = text.find(to, a + from.size());
    return text.substr(a + from.size(), b == std::string::npos ? std::string::npos : b - a - from.size());
}

// The quoted names of one group of the page's on-screen keys: ['name', ['A', 'B'].
Keys page_group(const std::string& page, const std::string& group) {
    const std::string list = between(page, "['" + group + "', [", "]");
    Keys keys;
    const std::regex quoted("'([^']*)'");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted); it != std::sregex_iterator(); ++it)
        keys.insert((*it)[1].str());
    return keys;
}

}  // namespace

TEST(KeyLists, ThePageTheManualAndTheReadmeNameEveryButtonsKey) {
    const Keys buttons = button_keys();

    // The manual page: the first line of each entry of KEYS, the font-change lines.
    std::string manual_keys;
    const std::string manual =
        between(harness::read_all(SOURCE_DIR "/data/install/korvel.6"), ".SH KEYS", ".SH ");
    const std::regex font_line(R"((^|\n)\.B[R]? ([^\n]*))");
    for (auto it = std::sregex_iterator(manual.begin(), manual.end(), font_line);
         it != std::sregex_iterator(); ++it)
        manual_keys += (*it)[2].str() + "\n";
    EXPECT_EQ(keys_named(manual_keys), buttons) << manual_keys;

    // The README's key table: the first cell of each row.
    std::string readme_keys;
    const std::string table = between(harness::read_all(SOURCE_DIR "/README.md"), "## Keys\n", "\n## ");
    const std::regex first_cell(R"((^|\n)\| ([^|]*) \|)");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), first_cell); it != std::sregex_iterator();
         ++it)
        readme_keys += (*it)[2].str() + "\n";
    EXPECT_EQ(keys_named(readme_keys), buttons) << readme_keys;

    // The page's on-screen keys: the commands are the text buttons' letters, the functions the function
    // keys (the arrows have a group of their own).
    const std::string page = harness::read_all(SOURCE_DIR "/web/keys.js");
    Keys letters, functions;
    for (const std::string& k : buttons)
        if (k != "arrows") (k.size() == 1 ? letters : functions).insert(k);
    EXPECT_EQ(page_group(page, "commands"), letters);
    EXPECT_EQ(page_group(page, "functions"), functions);
}
