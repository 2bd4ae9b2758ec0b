// A running game's hold on its folder: an advisory lock on the folder itself, taken at the start and
// given back by the system when the process ends, however it ends. A second game on the same folder
// would empty the first one's move log and write into it. The folder cannot be deleted or replaced
// under the game as a lock file of its own could be.
#pragma once

#include <string>

namespace platform {

// Where the folder itself cannot be locked (Windows), a file of the lock's own there is.
inline constexpr const char* kFolderLockName = ".korvel.lock";
// The exit code of a game started on a folder another running game holds.
inline constexpr int kFolderBusyExitCode = 75;

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the current folder; false only when another process holds it. A folder that
    // cannot be opened is not refused here: the game's first write there reports what is wrong.
    bool take();
    // Gives the lock back before the game's end, when what follows may outlive the program: a child
    // process forked without a new program (a message box) shares the lock and would hold it on.
    void release();

private:
    int fd_ = -1;
};

// Removes what a save killed part way left in the current folder: its temporary files
// (.korvel-*.tmp). Only the holder of the folder's lock may call it.
void remove_stale_temporaries();

}  // namespace platform
