/*
 * Starts a program as a child process, collects its standard error through a pipe and tells how it
 * ended. The constructor forks and execs, wait reads the pipe until it closes or time runs out and
 * then reaps the child, and the destructor kills and reaps a child nobody waited for. pid_ and
 * err_fd_ say what is still owned.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace harness {

Child::Child(const ChildLaunch& launch) {
    // Everything the child needs is made before the fork: after it, only system calls run.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0) env.emplace_back(*e);
    for (const std::string& e : launch.env) env.push_back(e);
    // These pointers lead into the strings of launch.argv and env, so neither may change from here
    // on; execve needs the closing nulls.
    std::vector<char*> argv, envp;
    for (const std::string& a : launch.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string dir = launch.dir.string();

    int fds[2];
    // Close-on-exec keeps children started by other threads from holding this pipe open, which
    // would hide its end from wait. The dup2 copies below lose the flag and survive the exec.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // _exit skips the exit handlers and stdio buffers copied from the parent. wait sees 125 or
        // 127 as an ordinary exit code.
        if (chdir(dir.c_str()) != 0) _exit(125);
        const int out = ::open(launch.out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0) _exit(125);
        dup2(in, 0);
        dup2(out, 1);
        dup2(fds[1], 2);
        // Ignored signals stay ignored across an exec, so both are put back to their default.
        signal(SIGXFSZ, SIG_DFL);
        signal(SIGPIPE, SIG_DFL);
        if (launch.fsize) {
            const rlimit r{*launch.fsize, *launch.fsize};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    ::close(fds[1]);
    err_fd_ = fds[0];
}

Child::~Child() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (err_fd_ >= 0) ::close(err_fd_);
}

void Child::kill_now() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

Ending Child::wait(int timeout_ms) {
    Ending e;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    char buf[4096];
    while (err_fd_ >= 0) {
        // Worked out anew each turn, so output or an interrupted poll does not extend the limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) {
            e.timed_out = true;
            kill_now();
            break;
        }
        pollfd p{err_fd_, POLLIN, 0};
        const int r = poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        const ssize_t n = ::read(err_fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // every writer is gone: the child has ended
        e.err.append(buf, static_cast<std::size_t>(n));
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    // Once reaped, the pid may be given to another process; -1 keeps kill_now and the destructor
    // off it.
    pid_ = -1;
    if (WIFEXITED(status)) {
        e.exited = true;
        e.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        e.signal = WTERMSIG(status);
    }
    return e;
}

Ending run_child(const ChildLaunch& launch, int timeout_ms) {
    Child c(launch);
    return c.wait(timeout_ms);
}

}  // namespace harness
