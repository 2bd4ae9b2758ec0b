/*
 * Carries printer bytes through a stdio stream to a device, a file or a shell command. The target
 * string fixes the kind once; open must succeed before write, and close may be repeated.
 */
#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <utility>

namespace platform {

Printer::Printer(std::string target) {
    if (target.empty()) return;
    if (target[0] == '|') {
        kind_ = Kind::command;
        target_ = target.substr(1);
    } else {
        kind_ = Kind::file;
        target_ = std::move(target);
    }
}

Printer::~Printer() { close(); }

int Printer::open() {
    if (out_) return 0;
    errno = 0;
    switch (kind_) {
    case Kind::none: return ENODEV;
    case Kind::device: out_ = std::fopen(target_.c_str(), "wb"); break;
    case Kind::file: out_ = std::fopen(target_.c_str(), "ab"); break;
    case Kind::command:
        // Running the player's own print command is what this target is for.
        std::signal(SIGPIPE, SIG_IGN);
        out_ = popen(target_.c_str(), "w");
        break;
    }
    if (!out_) return errno ? errno : EIO;
    return 0;
}

int Printer::write(std::string_view bytes) {
    if (!out_) return EBADF;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) return errno ? errno : EIO;
    // Flushing after each write makes a full disk or a lost reader show up in this call's result.
    if (std::fflush(out_) != 0) return errno ? errno : EIO;
    return 0;
}

int Printer::close() {
    if (!out_) return 0;
    // The member is cleared before closing, so a failed close is not tried again by the
    // destructor.
    std::FILE* f = std::exchange(out_, nullptr);
    errno = 0;
    if (kind_ == Kind::command) {
        const int status = pclose(f);
        if (status == -1) return errno ? errno : EIO;
        // A command the shell cannot find still opens; it shows up here as a nonzero status.
        return status == 0 ? 0 : EIO;
    }
    return std::fclose(f) == 0 ? 0 : (errno ? errno : EIO);
}

}  // namespace platform
