// The files of files.h on Windows: every name through the wide-character API, every file binary (no
// line end is ever changed), a replacing rename that is old or new, never torn, and the file system's
// own matching of names that ignores letter case.
#define _CRT_RAND_S  // NOLINT(bugprone-reserved-identifier): the C runtime's switch for rand_s
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/files.h"
#include "platform/windows_text.h"

namespace platform {

namespace {

int last_error() { return errno ? errno : EIO; }

constexpr int kAlwaysFlags = _O_BINARY | _O_NOINHERIT;
constexpr int kPermissions = _S_IREAD | _S_IWRITE;

std::string directory_part(const std::string& name) {
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) return name.substr(0, slash + 1);
    if (name.size() >= 2 && name[1] == ':') return name.substr(0, 2);  // C:name
    return {};
}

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

InputFile::~InputFile() {
    if (fd_ >= 0) ::_close(fd_);
}

int InputFile::open(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = open_plain_file(name, _O_RDONLY);
    if (fd_ < 0) return -std::exchange(fd_, -1);
    pos_ = len_ = 0;
    end_ = false;
    error_ = 0;
    return 0;
}

int InputFile::fill() {
    if (pos_ < len_ || end_) return 0;
    errno = 0;
    const int n = ::_read(fd_, buffer_, sizeof buffer_);
    if (n < 0) return last_error();
    pos_ = 0;
    len_ = static_cast<std::size_t>(n);
    if (n == 0) end_ = true;
    return 0;
}

int InputFile::read_byte(char& ch) {
    if (fd_ < 0) return EBADF;
    if (const int err = fill()) return err;
    if (pos_ >= len_) return 0;
    ch = buffer_[pos_++];
    return 0;
}

bool InputFile::at_end() {
    if (fd_ < 0) return true;
    if (const int err = fill()) {
        error_ = err;
        return true;
    }
    return pos_ >= len_;
}

int InputFile::close() {
    if (fd_ < 0) return 0;
    errno = 0;
    return ::_close(std::exchange(fd_, -1)) == 0 ? 0 : last_error();
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::_close(fd_);
}

int OutputFile::create(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = open_plain_file(name, _O_WRONLY | _O_CREAT | _O_TRUNC);
    return fd_ < 0 ? -std::exchange(fd_, -1) : 0;
}

int OutputFile::open_append(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = open_plain_file(name, _O_WRONLY | _O_APPEND);
    return fd_ < 0 ? -std::exchange(fd_, -1) : 0;
}

int OutputFile::create_temporary_beside(const std::string& name, std::string& temp) {
    if (fd_ >= 0) close();
    const std::string dir = directory_part(name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned int high = 0, low = 0;
        if (rand_s(&high) != 0 || rand_s(&low) != 0)
            high = GetCurrentProcessId(), low = GetTickCount() + attempt;
        std::uint64_t r = (static_cast<std::uint64_t>(high) << 32) | low;
        std::string candidate = dir + ".korvel-";
        for (int k = 0; k < 10; ++k, r /= 36) candidate += "0123456789abcdefghijklmnopqrstuvwxyz"[r % 36];
        candidate += ".tmp";
        const int fd = open_wide(candidate, _O_WRONLY | _O_CREAT | _O_EXCL);
        if (fd >= 0) {
            fd_ = fd;
            temp = candidate;
            return 0;
        }
        if (fd != -EEXIST) return -fd;
    }
    return EEXIST;
}

int OutputFile::write(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    while (!bytes.empty()) {
        errno = 0;
        const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
        const int n = ::_write(fd_, bytes.data(), chunk);
        if (n <= 0) return last_error();
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int OutputFile::write_whole(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    struct _stat64 st {};
    if (::_fstat64(fd_, &st) != 0) return last_error();
    const int err = write(bytes);
    // Cutting back may fail too; the write's error is the one to report either way.
    if (err && (st.st_mode & _S_IFMT) == _S_IFREG) ::_chsize_s(fd_, st.st_size);
    return err;
}

int OutputFile::sync() {
    if (fd_ < 0) return EBADF;
    errno = 0;
    return ::_commit(fd_) == 0 ? 0 : last_error();  // FlushFileBuffers
}

int OutputFile::close() {
    if (fd_ < 0) return 0;
    errno = 0;
    return ::_close(std::exchange(fd_, -1)) == 0 ? 0 : last_error();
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

int put_in_place(const std::string& temp, const std::string& name, bool replace) {
    const int err = replace ? rename_file(temp, name) : rename_to_new_name(temp, name);
    if (err && err != EEXIST) (void)remove_file(temp);
    return err;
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
