// Which folder a --dir value names: a folder as given, or the player's data folder by the XDG rules.
#include <gtest/gtest.h>

#include "platform/startup/game_folder.h"

TEST(GameFolderPath, XdgFollowsTheDataHomeRulesAndAnythingElseIsTakenAsGiven) {
    struct Case {
        const char *dir, *xdg_data_home, *home, *folder;
    };
    for (const Case& c : {
             Case{"xdg", "/data", "/home/p", "/data/korvel"},
             Case{"xdg", "", "/home/p", "/home/p/.local/share/korvel"},
             Case{"xdg", "relative/data", "/home/p", "/home/p/.local/share/korvel"},  // not absolute: ignored
             Case{"xdg", "", "/", "/.local/share/korvel"},
             Case{"xdg", "", "", ""},  // nowhere to put it
             Case{"saves", "/data", "/home/p", "saves"},
             Case{"/srv/korvel", "", "", "/srv/korvel"},
         })
        EXPECT_EQ(platform::game_folder_path(c.dir, c.xdg_data_home, c.home), c.folder)
            << c.dir << " " << c.xdg_data_home << " " << c.home;
}
