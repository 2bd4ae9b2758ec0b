// The running game's hold on its folder, as a child that shares it meets it: a message box forked
// without a new program (SDL's on X11) shares the lock, and outlived a game killed while it showed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "platform/startup/folder_lock.h"

namespace {

// The lock as another game would try it: a process of its own, in the folder.
bool another_game_gets_it() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        platform::FolderLock lock;
        ::_exit(lock.take() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(FolderLock, GivenBackBeforeAReportItIsNoLongerHeldByAChildThatShowsIt) {
    char name[] = "/tmp/korvel-lock-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const auto was = std::filesystem::current_path();
    std::filesystem::current_path(name);
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "given back before the box" : "held into the box");
        auto lock = std::make_unique<platform::FolderLock>();
        ASSERT_TRUE(lock->take());
        EXPECT_FALSE(another_game_gets_it());
        if (released) lock->release();
        // The box: a child of the game that lives on after the game.
        const pid_t box = ::fork();
        if (box == 0) {
            ::pause();
            ::_exit(0);
        }
        lock.reset();  // the game is gone
        EXPECT_EQ(another_game_gets_it(), released);
        ::kill(box, SIGKILL);
        ::waitpid(box, nullptr, 0);
        EXPECT_TRUE(another_game_gets_it()) << "once the box is gone too";
    }
    std::filesystem::current_path(was);
    std::filesystem::remove_all(name);
}
