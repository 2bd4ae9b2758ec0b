// printer.h on Windows: a file or a device (LPT1, a printer share) the bytes are appended to, a
// command (run by cmd.exe) fed through a pipe, or a page of them. Windows has no parallel device of
// its own name and no print queue command: a window run's printer is the PDF page, or, where the PDF
// renderer is missing, the text page trasa.prn (route.prn) in the current folder; --printer=lp says it is for Linux.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <utility>

#include "platform/files.h"
#include "platform/printing/paper.h"
#include "platform/printing/printer.h"
#include "platform/printing/printout_name.h"
#include "platform/printing/printout_pdf.h"
#include "platform/shown_path.h"
#include "platform/windows_text.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMs = 20;  // how often a window is looked after while the printer waits
constexpr std::string_view kPdfPrefix = "pdf:";
constexpr const char* kSpooler = "lp";
constexpr DWORD kPipeBytes = 1 << 20;  // a printout fits whole: writing never waits for the reader

// The pipe's two ends and the process reading it, kept by the printer while a command prints.
struct Child {
    HANDLE process = nullptr, job = nullptr, reader = nullptr;
};
Child g_child;  // one printer prints at a time

int ms_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

Clock::time_point bound_from_now() { return Clock::now() + std::chrono::milliseconds(Printer::kBoundMs); }

std::string full_path(const std::string& name) {
    const std::wstring wide = wide_of(name);
    wchar_t buffer[MAX_PATH * 4];
    const DWORD n = wide.empty() ? 0 : GetFullPathNameW(wide.c_str(), MAX_PATH * 4, buffer, nullptr);
    return n == 0 || n >= MAX_PATH * 4 ? name : utf8_of(std::wstring_view(buffer, n));
}

void close_handle(HANDLE& h) {
    if (h) CloseHandle(std::exchange(h, nullptr));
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
    if (fd_ >= 0) ::_close(fd_);
}

int Printer::open_descriptor(const char* path, int flags, bool character_device) {
    const std::wstring wide = wide_of(path);
    if (wide.empty()) return EINVAL;
    errno = 0;
    fd_ = ::_wopen(wide.c_str(), flags | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd_ < 0) return errno ? errno : EIO;
    struct _stat64 st {};
    if (::_fstat64(fd_, &st) != 0) st.st_mode = 0;
    const bool device = (st.st_mode & _S_IFMT) == _S_IFCHR, regular = (st.st_mode & _S_IFMT) == _S_IFREG;
    if ((character_device && !device) || (!device && !regular)) {
        ::_close(std::exchange(fd_, -1));
        return character_device ? ENODEV : EINVAL;
    }
    return 0;
}

int Printer::open() {
    if (open_) return 0;
    offline_ = false;
    printed_ = false;
    active_ = kind_;
    if (kind_ == Kind::automatic) {
        active_ = pdf_renderer_available() ? Kind::pdf : Kind::file;
        path_ = active_ == Kind::file ? printout_text_name() : "";
        target_ = path_;
    }
    int err = 0;
    switch (active_) {
    case Kind::none:
    case Kind::automatic: return ENODEV;
    case Kind::device: err = open_descriptor(device_.c_str(), 0, true); break;
    case Kind::file: err = open_descriptor(path_.c_str(), _O_APPEND | _O_CREAT, false); break;
    case Kind::command: break;  // started by the first byte that puts something on paper
    case Kind::pdf:
        if (!pdf_renderer_available()) return ENOTSUP;
        break;  // nothing is made before the page: a game killed in between leaves no empty file
    case Kind::spooler:
        std::fprintf(stderr,
                     "korvel: --printer=lp prints through the Linux print queue; on Windows name a "
                     "file, a printer share or |COMMAND\n");
        return ENOTSUP;
    }
    if (err) return err;
    open_ = true;
    return 0;
}

// Starts the command line argv[0] with its standard input the read end of a new pipe, in a job of its
// own, so that a command given up on is stopped with everything it started.
int Printer::spawn(const char*, const char* const* argv) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inherit, kPipeBytes))
        return errno_of_windows_error(GetLastError());
    SetHandleInformation(write_end, HANDLE_FLAG_INHERIT, 0);
    std::wstring line = wide_of(argv[0]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = read_end;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const BOOL ok = !line.empty() &&
                    CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                   CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started);
    const DWORD why = GetLastError();
    if (!ok) {
        CloseHandle(read_end);
        CloseHandle(write_end);
        return line.empty() ? EINVAL : errno_of_windows_error(why);
    }
    g_child.job = CreateJobObjectW(nullptr, nullptr);
    if (g_child.job) AssignProcessToJobObject(g_child.job, started.hProcess);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    // Our copy of the read end tells how much of the printout the command has not read.
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    g_child.reader = read_end;
    g_child.process = started.hProcess;
    fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(write_end), _O_WRONLY | _O_BINARY);
    if (fd_ < 0) CloseHandle(write_end);
    child_ = static_cast<pid_t>(started.dwProcessId);
    return 0;
}

bool Printer::wait_writable(int, int ms) {
    if (hooks_.wait) return hooks_.wait(std::min(ms, kSliceMs));
    Sleep(static_cast<DWORD>(std::min(ms, kSliceMs)));
    return true;
}

int Printer::write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        errno = 0;
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 20));
        const int n = ::_write(fd, bytes.data(), chunk);
        if (n <= 0) return errno ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int Printer::write(std::string_view bytes) {
    if (!open_) return EBADF;
    if (offline_) return ETIMEDOUT;
    if (bytes.find_first_not_of("\r\n") != std::string_view::npos) printed_ = true;
    if (active_ == Kind::pdf) {
        job_ += bytes;
        return 0;
    }
    if (active_ == Kind::command && fd_ < 0) {
        // The printer test's empty line alone starts no job: it waits, as paper fed, for the first
        // printout, which it opens.
        job_ += bytes;
        if (!printed_) return 0;
        const std::string line = "cmd.exe /d /s /c \"" + target_ + "\"";
        const char* argv[] = {line.c_str(), nullptr};
        if (const int err = spawn(nullptr, argv)) return err;
        return write_all(fd_, std::exchange(job_, {}));
    }
    return write_all(fd_, bytes);
}

void Printer::stop_child() {
    if (g_child.job) TerminateJobObject(g_child.job, 1);
    else if (g_child.process) TerminateProcess(g_child.process, 1);
    if (g_child.process) WaitForSingleObject(g_child.process, INFINITE);
    close_handle(g_child.process);
    close_handle(g_child.job);
    close_handle(g_child.reader);
    child_ = -1;
}

int Printer::wait_taken() {
    // A command that ends before it has read everything printed nothing whole: the bytes still in the
    // pipe when it is gone tell so.
    const auto deadline = bound_from_now();
    for (;;) {
        DWORD unread = 0;
        if (!PeekNamedPipe(g_child.reader, nullptr, 0, nullptr, &unread, nullptr) || unread == 0) return 0;
        if (WaitForSingleObject(g_child.process, 0) == WAIT_OBJECT_0) return EPIPE;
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
}

int Printer::wait_child() {
    const auto deadline = bound_from_now();
    close_handle(g_child.reader);
    while (WaitForSingleObject(g_child.process, 0) != WAIT_OBJECT_0) {
        const int left = ms_left(deadline);
        if (left == 0 || offline_) {
            stop_child();
            offline_ = true;
            return ETIMEDOUT;
        }
        if (!wait_writable(-1, std::min(left, kSliceMs))) offline_ = true;  // stopped at the next turn
    }
    DWORD code = 1;
    GetExitCodeProcess(g_child.process, &code);
    close_handle(g_child.process);
    close_handle(g_child.job);
    child_ = -1;
    return code == 0 ? 0 : EIO;
}

int Printer::close_descriptor() {
    if (fd_ < 0) return 0;
    errno = 0;
    return ::_close(std::exchange(fd_, -1)) == 0 ? 0 : (errno ? errno : EIO);
}

int Printer::close() {
    if (!open_) return 0;
    open_ = false;
    if (active_ == Kind::pdf) return deliver_page();
    const int taken = child_ > 0 && !offline_ ? wait_taken() : 0;
    const int closed = close_descriptor();
    const int ended = child_ > 0 ? wait_child() : 0;
    if (taken) return taken;
    if (closed == 0 && ended == 0 && kind_ == Kind::automatic && printed_) announce(full_path(path_));
    return closed ? closed : ended;
}

int Printer::deliver_page() {
    const std::vector<PaperPage> pages = feed_paper(job_);
    if (pages.empty()) return 0;  // nothing on paper yet: the bytes wait for the next printout
    job_.clear();
    const std::string pdf = printout_pdf(pages);
    if (pdf.empty()) return EIO;
    return save_pdf(pdf);
}

int Printer::save_pdf(const std::string& pdf) {
    // Written whole at a temporary name beside its own and then renamed there, as a save is: a
    // printout killed or failing part way leaves an earlier file as it was, never a torn or empty one.
    const bool automatic = kind_ == Kind::automatic;
    OutputFile out;
    std::string temp;
    int err = out.create_temporary_beside(automatic ? printout_pdf_name(0) : path_, temp);
    if (!err) err = out.write(pdf);
    if (!err) err = out.sync();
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
    announce(full_path(path_));
    return 0;
}

void Printer::announce(const std::string& where) {
    std::printf("Printout sent to %s\n", where.c_str());
    std::fflush(stdout);
    if (hooks_.notice) hooks_.notice("printout sent to " + shown_path(where));
}

}  // namespace platform
