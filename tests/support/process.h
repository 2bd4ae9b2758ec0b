// Runs a program as a child process the way the harsher tests need it: in a given directory, with an
// optional file size limit, a time limit, and its standard error collected; it can be killed at any
// moment, and how it ended (exit code or signal) is told apart.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace harness {

struct ChildLaunch {
    std::vector<std::string> argv;       // argv[0] is the program's path
    std::filesystem::path dir;           // the working directory
    std::vector<std::string> env;        // NAME=VALUE added to the environment; DISPLAY is removed
    std::optional<unsigned long> fsize;  // RLIMIT_FSIZE in bytes
    std::string out_file = "/dev/null";  // where standard output goes (relative to dir)
};

struct Ending {
    bool exited = false;  // exit code in `code`
    int code = -1;
    int signal = 0;          // the signal that ended it, when not exited
    bool timed_out = false;  // it was killed at the time limit
    std::string err;         // standard error
};

class Child {
public:
    explicit Child(const ChildLaunch& launch);  // starts it
    ~Child();                                   // kills and reaps it if it still runs
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void kill_now();              // SIGKILL
    Ending wait(int timeout_ms);  // collects standard error until it ends; kills it at the limit

private:
    pid_t pid_ = -1;
    int err_fd_ = -1;
};

// Starts, waits and returns how it ended.
Ending run_child(const ChildLaunch& launch, int timeout_ms);

}  // namespace harness
