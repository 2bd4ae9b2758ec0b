/*
 * Buffers reads and completes partial writes over the system's descriptors, turning its negated
 * errors into positive ones. In both classes a descriptor of -1 means closed, and opening again
 * closes the earlier file first. To replace a file, a caller makes a temporary beside it, writes,
 * syncs and closes that, then puts it in place. The sync has to come before the close, because on
 * Windows sync_file() does nothing.
 */
#include "platform/files.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/file_system.h"

namespace platform {

namespace sys = file_system;

InputFile::~InputFile() {
    if (fd_ >= 0) (void)sys::close_descriptor(fd_);
}

int InputFile::open(const std::string& name) {
    if (fd_ >= 0) close();
    fd_ = open_plain_file(name, O_RDONLY);
    // A result of -2 leaves fd_ at -1 and returns 2.
    if (fd_ < 0) return -std::exchange(fd_, -1);
    pos_ = len_ = 0;
    end_ = false;
    error_ = 0;
    return 0;
}

int InputFile::fill() {
    // Once a read has given 0 bytes, no other is tried until the next open.
    if (pos_ < len_ || end_) return 0;
    const int n = sys::read_some(fd_, buffer_, sizeof buffer_);
    if (n < 0) return -n;
    pos_ = 0;
    len_ = static_cast<std::size_t>(n);
    if (n == 0) end_ = true;
    return 0;
}

int InputFile::read_byte(char& ch) {
    if (fd_ < 0) return EBADF;
    if (const int err = fill()) return err;
    // ch is left untouched here, so the caller must ask at_end() to tell this from a byte read.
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
    // fd_ becomes -1 even when the close fails, so the destructor does not close the same number
    // again.
    return sys::close_descriptor(std::exchange(fd_, -1));
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) (void)sys::close_descriptor(fd_);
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
    const std::string dir = sys::directory_part(name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t r = sys::random_bits(attempt);
        std::string candidate = dir + ".korvel-";
        // Base 36, lowest digit first: r = 37 gives 1100000000.
        for (int k = 0; k < 10; ++k, r /= 36) candidate += "0123456789abcdefghijklmnopqrstuvwxyz"[r % 36];
        candidate += ".tmp";
        const int fd = sys::create_exclusively(candidate);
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
        const int n = sys::write_some(fd_, bytes);
        if (n < 0) return -n;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int OutputFile::write_whole(std::string_view bytes) {
    if (fd_ < 0) return EBADF;
    std::int64_t size = 0;
    bool plain = false;
    // Taken before the write, since this is the length a failure cuts back to.
    if (const int err = sys::size_of(fd_, size, plain)) return err;
    const int err = write(bytes);
    // Cutting back may fail too; the write's error is the one to report either way.
    if (err && plain) (void)sys::cut_back(fd_, size);
    return err;
}

int OutputFile::sync() {
    if (fd_ < 0) return EBADF;
    return sys::sync_descriptor(fd_);
}

int OutputFile::close() {
    if (fd_ < 0) return 0;
    return sys::close_descriptor(std::exchange(fd_, -1));
}

int put_in_place(const std::string& temp, const std::string& name, bool replace) {
    int err = sys::sync_file(temp);
    if (!err) err = replace ? rename_file(temp, name) : rename_to_new_name(temp, name);
    if (err) {
        // A taken name keeps the temporary, so the caller can try another name without writing the
        // bytes again.
        if (err != EEXIST) (void)remove_file(temp);
        return err;
    }
    // An error from here comes after the rename: the file already stands under its name.
    return sync_directory_of(name);
}

}  // namespace platform
