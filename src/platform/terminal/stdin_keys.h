// The plain console's keyboard: standard input read a byte at a time (a terminal or a console in raw
// mode, a pipe, a file), with a wait bounded by the game's timeout. Each system keeps its own in
// stdin_keys*.cpp.
#pragma once

#include <memory>

namespace platform {

class StdinKeys {
public:
    enum class Got { nothing, byte, end };

    StdinKeys();
    ~StdinKeys();
    StdinKeys(const StdinKeys&) = delete;
    StdinKeys& operator=(const StdinKeys&) = delete;

    // A byte within `timeout_ms`, nothing yet, or the end of standard input.
    Got next(int timeout_ms, unsigned char& c);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
