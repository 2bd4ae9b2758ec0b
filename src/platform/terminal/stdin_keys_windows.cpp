// stdin_keys.h on Windows: standard input (a console in raw mode, a pipe or a file) is read by a
// thread of its own, since Windows cannot wait on a pipe with a timeout; the game waits on what that
// thread has read.
#include <windows.h>

#include <io.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/terminal/stdin_keys.h"

namespace platform {

namespace {

// The bytes standard input has given, shared with the thread that reads it. The thread blocks on its
// read for the rest of the run and is left to end with the process.
struct StdinBytes {
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<unsigned char> bytes;
    bool ended = false;
};

}  // namespace

struct StdinKeys::State {
    std::shared_ptr<StdinBytes> input = std::make_shared<StdinBytes>();
    DWORD saved_mode = 0;
    bool console = false;
};

StdinKeys::StdinKeys() : state_(std::make_unique<State>()) {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleMode(in, &state_->saved_mode)) {
        state_->console = true;
        SetConsoleMode(in, state_->saved_mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
    }
    std::thread([input = state_->input] {
        for (;;) {
            unsigned char c = 0;
            const bool got = ::_read(0, &c, 1) == 1;
            const std::lock_guard<std::mutex> hold(input->lock);
            if (got) input->bytes.push_back(c);
            else input->ended = true;
            input->arrived.notify_all();
            if (!got) return;
        }
    }).detach();
}

StdinKeys::~StdinKeys() {
    if (state_->console) SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), state_->saved_mode);
}

StdinKeys::Got StdinKeys::next(int timeout_ms, unsigned char& c) {
    StdinBytes& input = *state_->input;
    std::unique_lock<std::mutex> hold(input.lock);
    const auto ready = [&input] { return !input.bytes.empty() || input.ended; };
    if (!ready()) input.arrived.wait_for(hold, std::chrono::milliseconds(std::max(timeout_ms, 0)), ready);
    if (input.bytes.empty()) return input.ended ? Got::end : Got::nothing;
    c = input.bytes.front();
    input.bytes.pop_front();
    return Got::byte;
}

}  // namespace platform
