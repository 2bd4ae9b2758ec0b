#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/kamenicky.h"

namespace platform {

namespace {

int last_error() { return errno ? errno : EIO; }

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

namespace {

// The directory part of a name, with its slash ("" for the current directory), and the rest.
std::string directory_part(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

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

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

int InputFile::open(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = open_plain_file(name, O_RDONLY);
    if (fd_ < 0) return -std::exchange(fd_, -1);
    pos_ = len_ = 0;
    end_ = false;
    error_ = 0;
    return 0;
}

int InputFile::fill() {
    if (pos_ < len_ || end_) return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return last_error();
        pos_ = 0;
        len_ = static_cast<std::size_t>(n);
        if (n == 0) end_ = true;
        return 0;
    }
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
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : last_error();
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

int OutputFile::create(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = open_plain_file(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    return fd_ < 0 ? -std::exchange(fd_, -1) : 0;
}

int OutputFile::open_append(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = open_plain_file(name, O_WRONLY | O_APPEND);
    return fd_ < 0 ? -std::exchange(fd_, -1) : 0;
}

int OutputFile::create_temporary_beside(const std::string& name, std::string& temp) {
    if (fd_ >= 0) close();
    const std::string dir = directory_part(name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t r = 0;
        if (getentropy(&r, sizeof r) != 0) r = static_cast<std::uint64_t>(::getpid()) * 7919 + attempt;
        std::string candidate = dir + ".korvel-";
        for (int k = 0; k < 10; ++k, r /= 36) candidate += "0123456789abcdefghijklmnopqrstuvwxyz"[r % 36];
        candidate += ".tmp";
        errno = 0;
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ >= 0) {
            temp = candidate;
            return 0;
        }
        if (errno != EEXIST) return last_error();
    }
    return EEXIST;
}

int OutputFile::write(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return last_error();
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int OutputFile::write_whole(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    struct stat st {};
    if (fstat(fd_, &st) != 0) return last_error();
    const int err = write(bytes);
    // Cutting back may fail too; the write's error is the one to report either way.
    if (err && S_ISREG(st.st_mode) && ::ftruncate(fd_, st.st_size) != 0) return err;
    return err;
}

int OutputFile::sync() {
    if (fd_ < 0) return EBADF;
#ifdef __EMSCRIPTEN__
    // The runtime's fsync waits for the browser's storage, which may fail or never answer (a full
    // quota); the page writes the folder there after every change without the game waiting.
    return 0;
#endif
    errno = 0;
    return ::fsync(fd_) == 0 ? 0 : last_error();
}

int OutputFile::close() {
    if (fd_ < 0) return 0;
    const int fd = fd_;
    fd_ = -1;
    errno = 0;
    return ::close(fd) == 0 ? 0 : last_error();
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

int put_in_place(const std::string& temp, const std::string& name, bool replace) {
    int err = 0;
    errno = 0;
    if (const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
#ifndef __EMSCRIPTEN__
        if (::fsync(fd) != 0) err = last_error();
#endif
        ::close(fd);
    } else {
        err = last_error();
    }
    if (!err) err = replace ? rename_file(temp, name) : rename_to_new_name(temp, name);
    if (err) {
        if (err != EEXIST) (void)remove_file(temp);
        return err;
    }
    return sync_directory_of(name);
}

}  // namespace platform
