#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {
int last_error() { return errno ? errno : EIO; }
}  // namespace

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

int InputFile::open(const std::string& name) {
    if (fd_ >= 0) close();
    errno = 0;
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return last_error();
    struct stat st {};
    if (fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return EISDIR;
    }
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
    errno = 0;
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd_ < 0 ? last_error() : 0;
}

int OutputFile::open_append(const std::string& name) {
    if (fd_ >= 0) close();
    errno = 0;
    fd_ = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return fd_ < 0 ? last_error() : 0;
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

std::string temporary_name_beside(const std::string& name) {
    const auto slash = name.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    for (int i = 0;; ++i) {
        std::string candidate =
            dir + ".korvel-" + std::to_string(::getpid()) + "-" + std::to_string(i) + ".tmp";
        struct stat st {};
        if (lstat(candidate.c_str(), &st) != 0) return candidate;
    }
}

}  // namespace platform
