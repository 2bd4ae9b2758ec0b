// The printer's system calls on POSIX systems (and the browser, which has no processes): the parallel
// port's device, descriptors that never block, a command run by /bin/sh in its own process group.
#include "platform/printing/printer_system.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/printing/printout_pdf.h"

namespace platform::printer_system {

namespace {

constexpr const char* kSpooler = "lp";
constexpr std::size_t kMostBytes = 1 << 30;  // a count the caller's int holds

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

int spawn(const char* program, const char* const* argv, pid_t& child, int& fd) {
#ifdef __EMSCRIPTEN__
    // A page has no processes to pipe into: such a printer is never ready.
    (void)program, (void)argv, (void)child, (void)fd;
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
    fd = pipe_ends[1];
    child = pid;
    return 0;
#endif
}

}  // namespace

bool port_ready(const std::string& device) {
    struct stat st {};
    return ::stat(device.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && ::access(device.c_str(), W_OK) == 0;
}

bool text_page_when_no_pdf() { return false; }

int open_target(const std::string& path, Opening how, bool character_device) {
    const int flags = how == Opening::append    ? O_APPEND | O_CREAT
                      : how == Opening::replace ? O_CREAT | O_TRUNC
                                                : 0;
    // Non-blocking, so that a pipe without a reader or a busy device cannot stop the game.
    const int fd = ::open(path.c_str(), flags | O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0) st.st_mode = 0;
    if (character_device && !S_ISCHR(st.st_mode)) {
        ::close(fd);
        return -ENODEV;
    }
    // A file target takes a file or a device; a pipe or a socket in its place is no printer.
    if (!S_ISCHR(st.st_mode) && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -EINVAL;
    }
    return fd;
}

int check_page_target(const std::string& path, bool automatic) {
    if (automatic) return ::access(".", W_OK) == 0 ? 0 : errno;
    if (::access(path.c_str(), F_OK) == 0) {
        const int fd = open_target(path, Opening::existing, false);
        if (fd < 0) return -fd;
        return close_target(fd);
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int spooler_ready() {
    if (!pdf_renderer_available()) return ENOTSUP;
    if (on_path(kSpooler)) return 0;
    // The dialog says only that the printer is not ready: the terminal says why (only the game
    // prints).
    std::fprintf(stderr,
                 "korvel: no print queue: the command %s is not installed (Debian package cups-client)\n",
                 kSpooler);
    return ENOENT;
}

int start_command(const std::string& command, pid_t& child, int& fd) {
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    return spawn("/bin/sh", argv, child, fd);
}

int start_spooler(pid_t& child, int& fd) {
    const char* argv[] = {kSpooler, "-s", "-t", "Korvel", nullptr};
    return spawn(kSpooler, argv, child, fd);
}

int write_some(int fd, std::string_view bytes) {
    for (;;) {
        const ssize_t n = ::write(fd, bytes.data(), std::min<std::size_t>(bytes.size(), kMostBytes));
        if (n >= 0) return static_cast<int>(n);
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -errno;
    }
}

void pause(int fd, int ms) {
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, fd >= 0 ? 1 : 0, ms);
}

bool writable_now(int fd) {
    pollfd p{fd, POLLOUT, 0};
    return ::poll(&p, 1, 0) > 0;
}

int unread(int fd) {
#ifdef __EMSCRIPTEN__
    (void)fd;
    return 0;
#else
    int n = 0;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
#endif
}

bool ended(pid_t child) {
#ifdef __EMSCRIPTEN__
    (void)child;
    return true;
#else
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child;
#endif
}

int reap(pid_t child, bool& ok) {
    int status = 0;
    const pid_t r = ::waitpid(child, &status, WNOHANG);
    if (r == child) {
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return 1;
    }
    return r < 0 && errno != EINTR ? -errno : 0;
}

void stop(pid_t child) {
    ::kill(-child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

int close_target(int fd) { return ::close(fd) == 0 ? 0 : errno; }

bool special_file(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string full_path(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name, ec);
    return ec ? name : full.string();
}

}  // namespace platform::printer_system
