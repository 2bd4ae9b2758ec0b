// The files of files.h on Windows, and what files.cpp asks of it: every name through the wide-character API, every file binary (no
// line end is ever changed), a replacing rename that is old or new, never torn, and the file system's
// own matching of names that ignores letter case.
#define _CRT_RAND_S  // NOLINT(bugprone-reserved-identifier): the C runtime's switch for rand_s
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/windows_text.h"

namespace platform {

namespace file_system {

namespace {

constexpr int kAlwaysFlags = _O_BINARY | _O_NOINHERIT;
constexpr int kPermissions = _S_IREAD | _S_IWRITE;
constexpr std::size_t kMostBytes = 1u << 30;  // a count the runtime's int holds

}  // namespace

int last_error() { return errno ? errno : EIO; }

std::string directory_part(const std::string& name) {
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) return name.substr(0, slash + 1);
    if (name.size() >= 2 && name[1] == ':') return name.substr(0, 2);  // C:name
    return {};
}

namespace {

// A descriptor of the C runtime, or the error number negated. Windows refuses to open a directory
// with EACCES: it is told as EISDIR, as elsewhere.
int open_wide(const std::string& name, int flags) {
    const std::wstring wide = wide_of(name);
    if (wide.empty()) return -(name.empty() ? ENOENT : EINVAL);
    errno = 0;
    const int fd = ::_wopen(wide.c_str(), flags | kAlwaysFlags, kPermissions);
    if (fd >= 0) return fd;
    const int err = last_error();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (err == EACCES && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return -EISDIR;
    return -err;
}

}  // namespace

int read_some(int fd, char* buffer, std::size_t size) {
    errno = 0;
    const int n = ::_read(fd, buffer, static_cast<unsigned>(std::min(size, kMostBytes)));
    return n >= 0 ? n : -last_error();
}

int write_some(int fd, std::string_view bytes) {
    errno = 0;
    const int n = ::_write(fd, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), kMostBytes)));
    return n > 0 ? n : -last_error();
}

int close_descriptor(int fd) {
    errno = 0;
    return ::_close(fd) == 0 ? 0 : last_error();
}

int sync_descriptor(int fd) {
    errno = 0;
    return ::_commit(fd) == 0 ? 0 : last_error();  // FlushFileBuffers
}

int size_of(int fd, std::int64_t& size, bool& plain) {
    struct _stat64 st {};
    if (::_fstat64(fd, &st) != 0) return last_error();
    size = st.st_size;
    plain = (st.st_mode & _S_IFMT) == _S_IFREG;
    return 0;
}

int cut_back(int fd, std::int64_t size) { return ::_chsize_s(fd, size) == 0 ? 0 : last_error(); }

int create_exclusively(const std::string& name) { return open_wide(name, _O_WRONLY | _O_CREAT | _O_EXCL); }

std::uint64_t random_bits(int attempt) {
    unsigned int high = 0, low = 0;
    if (rand_s(&high) != 0 || rand_s(&low) != 0) high = GetCurrentProcessId(), low = GetTickCount() + attempt;
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// The writer flushed the file before closing it (OutputFile::sync); Windows flushes no file opened
// only to read.
int sync_file(const std::string&) { return 0; }

}  // namespace file_system

using file_system::directory_part;
using file_system::last_error;
using file_system::open_wide;

int open_plain_file(const std::string& name, int flags, mode_t, bool character_device) {
    const int fd = open_wide(name, flags);
    if (fd < 0) return fd;
    struct _stat64 st {};
    int err = ::_fstat64(fd, &st) == 0 ? 0 : last_error();
    const bool regular = (st.st_mode & _S_IFMT) == _S_IFREG;
    const bool device = (st.st_mode & _S_IFMT) == _S_IFCHR;
    if (!err && !regular && !(character_device && device)) err = EINVAL;
    if (err) {
        ::_close(fd);
        return -err;
    }
    return fd;
}

std::FILE* open_stream_for_writing(const std::string& name) {
    const int fd = open_wide(name, _O_WRONLY | _O_CREAT | _O_TRUNC);
    if (fd < 0) {
        errno = -fd;
        return nullptr;
    }
    std::FILE* f = ::_fdopen(fd, "wb");
    if (!f) ::_close(fd);
    return f;
}

int remove_file(const std::string& name) {
    const std::wstring wide = wide_of(name);
    if (wide.empty()) return EINVAL;
    errno = 0;
    return ::_wunlink(wide.c_str()) == 0 ? 0 : last_error();
}

int rename_file(const std::string& from, const std::string& to) {
    const std::wstring wide_from = wide_of(from), wide_to = wide_of(to);
    if (wide_from.empty() || wide_to.empty()) return EINVAL;
    // Replaces the target in one step and returns only once the move is on the disk.
    if (MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return errno_of_windows_error(GetLastError());
}

int rename_to_new_name(const std::string& from, const std::string& to) {
    const std::wstring wide_from = wide_of(from), wide_to = wide_of(to);
    if (wide_from.empty() || wide_to.empty()) return EINVAL;
    if (MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
    return GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS
               ? EEXIST
               : errno_of_windows_error(GetLastError());
}

int sync_directory_of(const std::string&) {
    return 0;  // a folder's entries have no flush of their own: the rename above writes through
}

std::string only_match_ignoring_case(const std::string& name) {
    // The file system itself ignores letter case: the entry it finds is the only one there can be.
    // A wildcard would match more than the name.
    if (name.find_first_of("*?") != std::string::npos) return {};
    const std::wstring wide = wide_of(name);
    if (wide.empty()) return {};
    WIN32_FIND_DATAW found{};
    const HANDLE h = FindFirstFileW(wide.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return {};
    FindClose(h);
    return directory_part(name) + utf8_of(found.cFileName);
}

}  // namespace platform
