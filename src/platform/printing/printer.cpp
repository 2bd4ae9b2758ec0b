#include "platform/printing/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/files.h"
#include "platform/printing/paper.h"
#include "platform/printing/printout_name.h"
#include "platform/printing/printout_pdf.h"
#include "platform/shown_path.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMs = 20;  // how often a window is looked after while the printer waits
constexpr std::string_view kPdfPrefix = "pdf:";
constexpr const char* kSpooler = "lp";

int ms_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

Clock::time_point bound_from_now() { return Clock::now() + std::chrono::milliseconds(Printer::kBoundMs); }

bool writable_character_device(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode) && ::access(path, W_OK) == 0;
}

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        const std::string file = (dir.empty() ? std::string(".") : dir) + "/" + program;
        struct stat st {};
        if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace

Printer::Printer(std::string target) {
    if (target.empty()) return;
    if (target[0] == '|') {
        kind_ = Kind::command;
        target_ = target.substr(1);
    } else if (target.rfind(kPdfPrefix, 0) == 0 && target.size() > kPdfPrefix.size()) {
        kind_ = Kind::pdf;
        path_ = target.substr(kPdfPrefix.size());
        target_ = std::move(target);
    } else if (target == kSpooler) {
        kind_ = Kind::spooler;
        target_ = std::move(target);
    } else {
        kind_ = Kind::file;
        path_ = target;
        target_ = std::move(target);
    }
}

Printer::~Printer() {
    if (child_ > 0) stop_child();
    if (fd_ >= 0) ::close(fd_);
}

int Printer::open_descriptor(const char* path, int flags, bool character_device) {
    // Non-blocking, so that a pipe without a reader or a busy device cannot stop the game.
    fd_ = ::open(path, flags | O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) return errno;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) st.st_mode = 0;
    if (character_device && !S_ISCHR(st.st_mode)) {
        ::close(std::exchange(fd_, -1));
        return ENODEV;
    }
    // A file target takes a file or a device; a pipe or a socket in its place is no printer.
    if (!S_ISCHR(st.st_mode) && !S_ISREG(st.st_mode)) {
        ::close(std::exchange(fd_, -1));
        return EINVAL;
    }
    return 0;
}

int Printer::open() {
    if (open_) return 0;
    offline_ = false;
    printed_ = false;
    active_ = kind_;
    if (kind_ == Kind::automatic) {
        active_ = writable_character_device(device_.c_str()) ? Kind::device : Kind::pdf;
        target_ = active_ == Kind::device ? device_ : "";
    }
    int err = 0;
    switch (active_) {
    case Kind::none:
    case Kind::automatic: return ENODEV;
    case Kind::device:
        // Only a character device: on a machine without the port, nothing is created or truncated.
        err = open_descriptor(device_.c_str(), 0, true);
        break;
    case Kind::file: err = open_descriptor(path_.c_str(), O_APPEND | O_CREAT, false); break;
    case Kind::command: break;  // started by the first byte that puts something on paper
    case Kind::pdf:
        if (!pdf_renderer_available()) return ENOTSUP;
        if (kind_ == Kind::automatic) {
            if (::access(".", W_OK) != 0) return errno;
        } else if (::access(path_.c_str(), F_OK) == 0) {
            if ((err = open_descriptor(path_.c_str(), 0, false))) return err;
            err = close_descriptor();
        } else {
            // Nothing is made before the page: a game killed in between leaves no empty file.
            const std::string folder = std::filesystem::path(path_).parent_path().string();
            if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) return errno;
        }
        break;
    case Kind::spooler:
        if (!pdf_renderer_available()) return ENOTSUP;
        if (!on_path(kSpooler)) {
            // The dialog says only that the printer is not ready: the terminal says why (only the
            // game prints).
            std::fprintf(
                stderr,
                "korvel: no print queue: the command %s is not installed (Debian package cups-client)\n",
                kSpooler);
            return ENOENT;
        }
        break;
    }
    if (err) return err;
    open_ = true;
    return 0;
}

int Printer::spawn(const char* program, const char* const* argv) {
#ifdef __EMSCRIPTEN__
    // A page has no processes to pipe into: such a printer is never ready.
    (void)program, (void)argv;
    return ENOSYS;
#else
    // The child reads the pipe, has SIGPIPE back as usual and its own process group, so that a
    // command given up on is stopped with everything it started.
    std::signal(SIGPIPE, SIG_IGN);
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return errno;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const int err = posix_spawnp(&pid, program, &actions, &attr, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[0]);
    if (err) {
        ::close(pipe_ends[1]);
        return err;
    }
    ::fcntl(pipe_ends[1], F_SETFL, O_NONBLOCK);
    fd_ = pipe_ends[1];
    child_ = pid;
    return 0;
#endif
}

bool Printer::wait_writable(int fd, int ms) {
    pollfd p{fd, POLLOUT, 0};
    const nfds_t n = fd >= 0 ? 1 : 0;
    if (!hooks_.wait) {
        ::poll(&p, n, ms);
        return true;
    }
    if (n && ::poll(&p, n, 0) > 0) return true;
    return hooks_.wait(std::min(ms, kSliceMs));
}

int Printer::write_all(int fd, std::string_view bytes) {
    auto deadline = bound_from_now();
    bool said_ready = false;  // a device without a readiness test says ready and is not
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            deadline = bound_from_now();
            said_ready = false;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
        const int left = ms_left(deadline);
        if (left == 0) {
            offline_ = true;
            return ETIMEDOUT;
        }
        if (!wait_writable(said_ready ? -1 : fd, std::min(left, said_ready ? kSliceMs : left))) {
            offline_ = true;
            return ECANCELED;
        }
        said_ready = true;
    }
    return 0;
}

int Printer::write(std::string_view bytes) {
    if (!open_) return EBADF;
    if (offline_) return ETIMEDOUT;  // given up on: the rest of the printout goes nowhere at once
    if (bytes.find_first_not_of("\r\n") != std::string_view::npos) printed_ = true;
    if (active_ == Kind::pdf || active_ == Kind::spooler) {
        job_ += bytes;
        return 0;
    }
    if (active_ == Kind::command && fd_ < 0) {
        // The printer test's empty line alone starts no job (a blank sheet from a print queue): it
        // waits, as paper fed, for the first printout, which it opens.
        job_ += bytes;
        if (!printed_) return 0;
        const char* argv[] = {"sh", "-c", target_.c_str(), nullptr};
        if (const int err = spawn("/bin/sh", argv)) return err;
        return write_all(fd_, std::exchange(job_, {}));
    }
    return write_all(fd_, bytes);
}

void Printer::stop_child() {
    ::kill(-child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
}

int Printer::wait_taken() {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    // A command that ends before it has read everything (`true`, `head -c 1`) printed nothing whole:
    // the bytes still in the pipe when it is gone tell so.
    const auto deadline = bound_from_now();
    for (;;) {
        int unread = 0;
        if (::ioctl(fd_, FIONREAD, &unread) != 0 || unread == 0) return 0;
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child_)
            return EPIPE;
        const int left = ms_left(deadline);
        if (left == 0) {
            offline_ = true;
            return ETIMEDOUT;
        }
        if (!wait_writable(-1, std::min(left, kSliceMs))) {
            offline_ = true;
            return ECANCELED;
        }
    }
#endif
}

int Printer::wait_child() {
    const auto deadline = bound_from_now();
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(child_, &status, WNOHANG);
        if (r == child_) break;
        if (r < 0 && errno != EINTR) {
            child_ = -1;
            return errno;
        }
        const int left = ms_left(deadline);
        if (left == 0 || offline_) {
            stop_child();
            offline_ = true;
            return ETIMEDOUT;
        }
        if (!wait_writable(-1, std::min(left, kSliceMs))) offline_ = true;  // stopped at the next turn
    }
    child_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : EIO;
}

int Printer::close_descriptor() {
    if (fd_ < 0) return 0;
    return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
}

int Printer::close() {
    if (!open_) return 0;
    open_ = false;
    if (active_ == Kind::pdf || active_ == Kind::spooler) return deliver_page();
    const int taken = child_ > 0 && !offline_ ? wait_taken() : 0;
    const int closed = close_descriptor();
    const int ended = child_ > 0 ? wait_child() : 0;
    if (taken) return taken;
    if (closed == 0 && ended == 0 && kind_ == Kind::automatic && printed_) announce(device_);
    return closed ? closed : ended;
}

int Printer::deliver_page() {
    const std::vector<PaperPage> pages = feed_paper(job_);
    if (pages.empty()) return 0;  // nothing on paper yet: the bytes wait for the next printout
    job_.clear();
    const std::string pdf = printout_pdf(pages);
    if (pdf.empty()) return EIO;
    if (active_ == Kind::pdf) return save_pdf(pdf);
    const char* argv[] = {kSpooler, "-s", "-t", "Korvel", nullptr};
    int err = spawn(kSpooler, argv);
    if (!err) err = write_all(fd_, pdf);
    if (!err && child_ > 0) err = wait_taken();
    const int closed = close_descriptor();
    const int ended = child_ > 0 ? wait_child() : 0;
    if (!err) err = closed ? closed : ended;
    if (err) offline_ = true;  // the queue did not take the page: the printer is not ready
    return err;
}

int Printer::save_pdf(const std::string& pdf) {
    const bool automatic = kind_ == Kind::automatic;
    struct stat st {};
    if (!automatic && ::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A device (or a link) named as the target takes the page where it is.
        int err = open_descriptor(path_.c_str(), O_CREAT | O_TRUNC, false);
        if (err) return err;
        err = write_all(fd_, pdf);
        const int closed = close_descriptor();
        return err ? err : closed;
    }
    // Written whole at a temporary name beside its own and then renamed there, as a save is: a
    // printout killed or failing part way leaves an earlier file as it was, never a torn or empty one
    // (only a temporary, which the next game's start removes).
    OutputFile out;
    std::string temp;
    int err = out.create_temporary_beside(automatic ? printout_pdf_name(0) : path_, temp);
    if (!err) err = out.write(pdf);
    const int closed = out.close();
    if (!err) err = closed;
    if (err) {
        if (!temp.empty()) (void)remove_file(temp);
        return err;
    }
    if (!automatic) return put_in_place(temp, path_, true);
    // A fresh name for every printout; one already there is never overwritten.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = printout_pdf_name(attempt);
        if ((err = put_in_place(temp, path_, false)) != EEXIST) break;
    }
    if (err == EEXIST) (void)remove_file(temp);
    target_ = path_;
    if (err) return err;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path_, ec);
    announce(ec ? path_ : full.string());
    return 0;
}

void Printer::announce(const std::string& where) {
    std::printf("Printout sent to %s\n", where.c_str());
    std::fflush(stdout);
    const bool device = where == device_;
    if (hooks_.notice) hooks_.notice("printout sent to " + (device ? where : shown_path(where)));
}

}  // namespace platform
