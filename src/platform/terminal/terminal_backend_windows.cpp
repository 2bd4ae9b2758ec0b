// The terminal backend on Windows: standard output is the console, and standard input (a console in
// raw mode, a pipe or a file) is read by a thread of its own, since Windows cannot wait on a pipe with
// a timeout; the game waits on what that thread has read.
#include <windows.h>

#include <io.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/keys.h"
#include "platform/terminal/terminal_backend.h"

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

class TerminalBackend final : public Backend {
public:
    TerminalBackend() : input_(std::make_shared<StdinBytes>()) {
        const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
        if (GetConsoleMode(in, &saved_mode_)) {
            console_ = true;
            SetConsoleMode(in, saved_mode_ & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
        }
        std::thread([input = input_] {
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
    ~TerminalBackend() override {
        if (console_) SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), saved_mode_);
    }
    Adapter adapter() override { return Adapter::none; }
    bool open_graphics() override { return false; }
    void pump(InputSink& sink, int timeout_ms) override;
    bool present(Machine&, bool) override { return true; }
    std::int64_t ticks_ms() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    WallClock wall_clock() override { return local_wall_clock(); }
    void speaker(int) override {}
    bool audio_available() override { return false; }
    void play(const SoundClip&) override {}

private:
    std::shared_ptr<StdinBytes> input_;
    DWORD saved_mode_ = 0;
    bool console_ = false;
};

void TerminalBackend::pump(InputSink& sink, int timeout_ms) {
    std::unique_lock<std::mutex> hold(input_->lock);
    const auto ready = [this] { return !input_->bytes.empty() || input_->ended; };
    if (!ready()) input_->arrived.wait_for(hold, std::chrono::milliseconds(std::max(timeout_ms, 0)), ready);
    if (!input_->bytes.empty()) {
        const unsigned char c = input_->bytes.front();
        input_->bytes.pop_front();
        hold.unlock();
        sink.take(InputEvent::key_of(c));
        return;
    }
    if (!input_->ended) return;
    // After the end of input every wait ends in Enter, so a program waiting for a key goes on.
    hold.unlock();
    if (timeout_ms <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
    sink.take(InputEvent::key_of(kEnter));
}

}  // namespace

std::unique_ptr<Backend> create_terminal_backend() { return std::make_unique<TerminalBackend>(); }

}  // namespace platform
