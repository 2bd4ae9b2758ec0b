// folder_lock.h on Windows: a byte of the lock file locked with LockFileEx, given back by the system
// when the process ends, however it ends.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <string>

#include "platform/startup/folder_lock.h"
#include "platform/windows_text.h"

namespace platform {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::_close(fd_);
}

bool FolderLock::take() {
    const std::wstring name = wide_of(kFolderLockName);
    constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, kShared, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        h = CreateFileW(name.c_str(), GENERIC_READ, kShared, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    if (h == INVALID_HANDLE_VALUE) return true;  // see the header: the first write tells what is wrong
    OVERLAPPED at{};
    if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY);
        if (fd_ < 0) CloseHandle(h);  // the lock stays until the process ends
        return true;
    }
    const bool busy = GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING;
    CloseHandle(h);
    return !busy;
}

void FolderLock::release() {
    if (fd_ >= 0) ::_close(fd_);
    fd_ = -1;
}

void remove_stale_temporaries() {
    constexpr std::wstring_view kPrefix = L".korvel-", kSuffix = L".tmp";
    WIN32_FIND_DATAW e{};
    const HANDLE h = FindFirstFileW(L".korvel-*.tmp", &e);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        // The pattern also matches short 8.3 names: the long name is checked again.
        const std::wstring_view name = e.cFileName;
        if (name.size() > kPrefix.size() + kSuffix.size() && name.substr(0, kPrefix.size()) == kPrefix &&
            name.substr(name.size() - kSuffix.size()) == kSuffix)
            DeleteFileW(e.cFileName);
    } while (FindNextFileW(h, &e));
    FindClose(h);
}

}  // namespace platform
