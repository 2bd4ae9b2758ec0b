#include "platform/startup/folder_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace platform {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::take() {
#ifdef __EMSCRIPTEN__
    return true;  // the page keeps a second tab away (web_backend.js)
#else
    // Readable even where nothing can be written; kept out of programs started from the game.
    fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return true;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EINTR) break;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    return !busy;
#endif
}

void FolderLock::release() {
    if (fd_ < 0) return;
    (void)::flock(fd_, LOCK_UN);  // for every process that shares the descriptor
    ::close(fd_);
    fd_ = -1;
}

void remove_stale_temporaries() {
    DIR* d = ::opendir(".");
    if (!d) return;
    constexpr std::string_view kPrefix = ".korvel-", kSuffix = ".tmp";
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name.size() > kPrefix.size() + kSuffix.size() && name.substr(0, kPrefix.size()) == kPrefix &&
            name.substr(name.size() - kSuffix.size()) == kSuffix)
            ::unlink(e->d_name);
    }
    ::closedir(d);
}

}  // namespace platform
