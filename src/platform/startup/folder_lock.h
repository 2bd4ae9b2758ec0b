// A running game's hold on its folder: an advisory lock on a file of its own there, taken at the start
// and given back by the system when the process ends, however it ends. A second game on the same
// folder would empty the first one's move log and write into it.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kFolderLockName = ".korvel.lock";
// The exit code of a game started on a folder another running game holds.
inline constexpr int kFolderBusyExitCode = 75;

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the current folder; false only when another process holds it. A folder where no
    // lock file can be made or opened (read-only) is not refused here: the game's first write there
    // reports what is wrong.
    bool take();

private:
    int fd_ = -1;
};

// Removes what a save killed part way left in the current folder: its temporary files
// (.korvel-*.tmp). Only the holder of the folder's lock may call it.
void remove_stale_temporaries();

}  // namespace platform
