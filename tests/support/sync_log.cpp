// Preloaded into a program under test (LD_PRELOAD), it writes each fsync, fdatasync and rename the
// program makes to the file named by KORVEL_SYNC_LOG, one line each in the order they happen:
// "fsync PATH", "fdatasync PATH" (the path the descriptor has at that moment, "." style paths
// resolved), "rename FROM TO". A test then tells what was put on the disk, and when.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void log_line(const char* kind, const char* a, const char* b) {
    const char* name = std::getenv("KORVEL_SYNC_LOG");
    if (name == nullptr) return;
    char line[3 * PATH_MAX];
    const int n = b != nullptr ? std::snprintf(line, sizeof line, "%s %s %s\n", kind, a, b)
                               : std::snprintf(line, sizeof line, "%s %s\n", kind, a);
    if (n <= 0) return;
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const ssize_t written =
        ::write(fd, line, static_cast<std::size_t>(n) < sizeof line ? n : sizeof line - 1);
    (void)written;
    ::close(fd);
}

void log_descriptor(const char* kind, int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    path[n > 0 ? n : 0] = '\0';
    log_line(kind, n > 0 ? path : "?", nullptr);
}

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

void absolute(const char* name, char* out) {
    if (name[0] == '/' || ::getcwd(out, PATH_MAX) == nullptr) {
        std::snprintf(out, PATH_MAX, "%s", name);
        return;
    }
    const std::size_t used = std::strlen(out);
    std::snprintf(out + used, PATH_MAX - used, "/%s", name);
}

}  // namespace

extern "C" {

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    log_descriptor("fsync", fd);
    return real(fd);
}

int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    log_descriptor("fdatasync", fd);
    return real(fd);
}

int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    const int r = real(from, to);
    if (r == 0) {
        char a[PATH_MAX], b[PATH_MAX];
        absolute(from, a);
        absolute(to, b);
        log_line("rename", a, b);
    }
    return r;
}
}
