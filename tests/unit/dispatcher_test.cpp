// Whether the desktop's speech service is there to speak: found by its socket, and asked only when it
// answers at once, so that a dead or silent socket never holds up the start.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/speech/dispatcher.h"

namespace {

// A unix socket listening at `path`; `answer` is what it replies to the first request (none: silent).
class FakeService {
public:
    // The socket is bound and listening before the thread starts, so a client can connect as soon
    // as the constructor returns. The thread serves a single connection.
    FakeService(const std::string& path, const char* answer) : answer_(answer) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        // The address is zeroed above, so copying one byte less than its size keeps the path
        // terminated.
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, path.c_str(), sizeof(a.sun_path) - 1);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && ::listen(fd_, 1) == 0;
        thread_ = std::thread([this] {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buffer[256];
            if (::recv(c, buffer, sizeof(buffer), 0) > 0 && answer_)
                (void)::send(c, answer_, std::strlen(answer_), MSG_NOSIGNAL);
            // Holds the connection open until the client closes it, so a silent service looks
            // silent rather than gone.
            while (::recv(c, buffer, sizeof(buffer), 0) > 0) {}
            ::close(c);
        });
    }
    ~FakeService() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // The shutdown wakes a thread still waiting in accept on Linux; without it this join would
        // hang when no client came. A connected client must have closed its end first.
        thread_.join();
    }
    bool bound() const { return bound_; }

private:
    // Only the pointer is kept, so the text must outlive the thread, as string literals do.
    const char* answer_;
    int fd_ = -1;
    bool bound_ = false;
    std::thread thread_;
};

struct TempDir {
    std::filesystem::path path = [] {
        // A writable array, because mkdtemp puts the chosen name in place of the X's.
        char name[] = "/tmp/korvel-dispatcher-XXXXXX";
        return std::filesystem::path(::mkdtemp(name));
    }();
    ~TempDir() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(Dispatcher, TheSocketIsTheAddressGivenOrTheRuntimeFolders) {
    ::unsetenv("SPEECHD_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", "/run/user/7", 1);
    EXPECT_EQ(platform::dispatcher_socket(), "/run/user/7/speech-dispatcher/speechd.sock");
    ::setenv("SPEECHD_ADDRESS", "unix_socket:/tmp/s.sock", 1);
    EXPECT_EQ(platform::dispatcher_socket(), "/tmp/s.sock");
    ::setenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:6560", 1);
    // The runtime folder is still set here, so an address of another kind must not fall back to
    // it.
    EXPECT_EQ(platform::dispatcher_socket(), "");  // not one we can look at first
    ::unsetenv("SPEECHD_ADDRESS");
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platform::dispatcher_socket(), "");
}

TEST(Dispatcher, OnlyASocketThatAnswersCounts) {
    const TempDir dir;
    const std::string path = (dir.path / "speechd.sock").string();
    EXPECT_FALSE(platform::dispatcher_answers(path, 200)) << "no socket";
    EXPECT_FALSE(platform::dispatcher_answers("", 200));
    {
        FakeService alive(path, "208 OK CLIENT NAME SET\r\n");
        ASSERT_TRUE(alive.bound());
        EXPECT_TRUE(platform::dispatcher_answers(path, 2000));
    }
    // The socket file outlives the service that made it, and binding to an existing path fails.
    std::filesystem::remove(path);
    FakeService silent(path, nullptr);
    ASSERT_TRUE(silent.bound());
    // The limit asked for is 200 ms; two seconds leave room for a slow machine and still catch a
    // wait without end.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::dispatcher_answers(path, 200));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "it waited on";
}

TEST(Dispatcher, NoServiceMeansNoVoiceAndAReason) {
    const TempDir dir;
    ::unsetenv("SPEECHD_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", dir.path.c_str(), 1);
    std::string why;
    EXPECT_EQ(platform::open_dispatcher_voice({}, why), nullptr);
    EXPECT_FALSE(why.empty());
    ::unsetenv("XDG_RUNTIME_DIR");
}
