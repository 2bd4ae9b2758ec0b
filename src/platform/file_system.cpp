// The files of files.h on POSIX systems (and the browser's file system): descriptors opened without
// ever blocking, a replacing rename, links for a rename that never replaces, folders synced after a
// rename, and names matched ignoring letter case by reading the folder.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/kamenicky.h"

namespace platform {

namespace file_system {

namespace {

constexpr std::size_t kMostBytes = 1 << 30;  // a count the caller's int holds

}  // namespace

int last_error() { return errno ? errno : EIO; }

std::string directory_part(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

int read_some(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) return static_cast<int>(n);
        if (errno != EINTR) return -last_error();
    }
}

int write_some(int fd, std::string_view bytes) {
    for (;;) {
        errno = 0;
        const ssize_t n = ::write(fd, bytes.data(), std::min<std::size_t>(bytes.size(), kMostBytes));
        if (n < 0 && errno == EINTR) continue;
        return n > 0 ? static_cast<int>(n) : -last_error();
    }
}

int close_descriptor(int fd) {
    errno = 0;
    return ::close(fd) == 0 ? 0 : last_error();
}

int sync_descriptor(int fd) {
#ifdef __EMSCRIPTEN__
    // The runtime's fsync waits for the browser's storage, which may fail or never answer (a full
    // quota); the page writes the folder there after every change without the game waiting.
    (void)fd;
    return 0;
#endif
    errno = 0;
    return ::fsync(fd) == 0 ? 0 : last_error();
}

int size_of(int fd, std::int64_t& size, bool& plain) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return last_error();
    size = st.st_size;
    plain = S_ISREG(st.st_mode);
    return 0;
}

int cut_back(int fd, std::int64_t size) {
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0 ? 0 : last_error();
}

int create_exclusively(const std::string& name) {
    errno = 0;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return fd >= 0 ? fd : -last_error();
}

std::uint64_t random_bits(int attempt) {
    std::uint64_t r = 0;
    if (getentropy(&r, sizeof r) != 0) r = static_cast<std::uint64_t>(::getpid()) * 7919 + attempt;
    return r;
}

int sync_file(const std::string& name) {
    errno = 0;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return last_error();
    int err = 0;
#ifndef __EMSCRIPTEN__
    if (::fsync(fd) != 0) err = last_error();
#endif
    ::close(fd);
    return err;
}

}  // namespace file_system

using file_system::directory_part;
using file_system::last_error;

namespace {

// The small letter of a capital one among ASCII, Latin-1 and Latin Extended-A (every letter of the
// code page the game types in); any other code point is itself.
char32_t small_letter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    const bool odd = c % 2 == 1;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return odd ? c : c + 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return odd ? c + 1 : c;
    return c;
}

// A name with every letter small; bytes that are no UTF-8 stay as they are.
std::string folded(std::string_view name) {
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const std::size_t start = i;
        const char32_t c = utf8_next(name, i);
        if (c == 0xFFFD) out.append(name.substr(start, i - start));
        else utf8_append(out, small_letter(c));
    }
    return out;
}

}  // namespace

int open_plain_file(const std::string& name, int flags, mode_t mode, bool character_device) {
    // Non-blocking, so that a pipe without its other end cannot stop the game; a directory, a pipe or
    // a socket (and a device, unless asked for) is refused before a byte moves.
    errno = 0;
    const int fd = ::open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) return -(errno == ENXIO ? EINVAL : last_error());
    struct stat st {};
    int err = ::fstat(fd, &st) == 0 ? 0 : last_error();
    if (!err && S_ISDIR(st.st_mode)) err = EISDIR;
    else if (!err && !S_ISREG(st.st_mode) && !(character_device && S_ISCHR(st.st_mode))) err = EINVAL;
    if (!err && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) err = last_error();
    if (err) {
        ::close(fd);
        return -err;
    }
    return fd;
}

std::FILE* open_stream_for_writing(const std::string& name) {
    errno = 0;
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ENXIO) errno = EINVAL;
        return nullptr;
    }
    std::FILE* f = nullptr;
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

int remove_file(const std::string& name) {
    errno = 0;
    return ::unlink(name.c_str()) == 0 ? 0 : last_error();
}

int rename_file(const std::string& from, const std::string& to) {
    errno = 0;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : last_error();
}

int rename_to_new_name(const std::string& from, const std::string& to) {
    errno = 0;
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? 0 : last_error();
    const int err = last_error();
    if (err == EEXIST) return err;
    // A file system without hard links: the name is looked at first.
    if (::access(to.c_str(), F_OK) == 0) return EEXIST;
    return rename_file(from, to);
}

int sync_directory_of(const std::string& name) {
#ifdef __EMSCRIPTEN__
    (void)name;
    return 0;  // as OutputFile::sync
#endif
    const std::string dir = directory_part(name);
    errno = 0;
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return last_error();
    errno = 0;
    int err = ::fsync(fd) == 0 ? 0 : last_error();
    if (err == EINVAL) err = 0;  // a file system that cannot sync a directory has nothing to sync
    ::close(fd);
    return err;
}

std::string only_match_ignoring_case(const std::string& name) {
    const std::string dir = directory_part(name);
    const std::string wanted = folded(std::string_view(name).substr(dir.size()));
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string found;
    int matches = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entry = e->d_name;
        if (entry == "." || entry == ".." || folded(entry) != wanted) continue;
        if (++matches == 1) found = dir + std::string(entry);
    }
    ::closedir(d);
    return matches == 1 ? found : std::string();
}

}  // namespace platform
