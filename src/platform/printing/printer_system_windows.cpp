// printer_system.h on Windows: a file or a device (LPT1, a printer share) opened binary, a command run
// by cmd.exe in a job of its own through a pipe large enough for a whole printout. Windows has no
// parallel device of its own name and no print queue command: a window run's printer is the PDF page,
// or, where the PDF renderer is missing, the text page trasa.prn (route.prn) in the current folder;
// --printer=lp says it is for Linux.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/printing/printer_system.h"
#include "platform/windows_text.h"

namespace platform::printer_system {

namespace {

constexpr DWORD kPipeBytes = 1 << 20;  // a printout fits whole: writing never waits for the reader

// The pipe's reading end and the process reading it, kept while a command prints.
struct Child {
    HANDLE process = nullptr, job = nullptr, reader = nullptr;
};
Child g_child;  // one printer prints at a time

void close_handle(HANDLE& h) {
    if (h) CloseHandle(std::exchange(h, nullptr));
}

}  // namespace

bool port_ready(const std::string&) { return false; }

bool text_page_when_no_pdf() { return true; }

int open_target(const std::string& path, Opening how, bool character_device) {
    const std::wstring wide = wide_of(path);
    if (wide.empty()) return -EINVAL;
    const int flags = how == Opening::append    ? _O_APPEND | _O_CREAT
                      : how == Opening::replace ? _O_CREAT | _O_TRUNC
                                                : 0;
    errno = 0;
    const int fd = ::_wopen(wide.c_str(), flags | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) return -(errno ? errno : EIO);
    struct _stat64 st {};
    if (::_fstat64(fd, &st) != 0) st.st_mode = 0;
    const bool device = (st.st_mode & _S_IFMT) == _S_IFCHR, regular = (st.st_mode & _S_IFMT) == _S_IFREG;
    if ((character_device && !device) || (!device && !regular)) {
        ::_close(fd);
        return character_device ? -ENODEV : -EINVAL;
    }
    return fd;
}

int check_page_target(const std::string&, bool) { return 0; }

int spooler_ready() {
    std::fprintf(stderr,
                 "korvel: --printer=lp prints through the Linux print queue; on Windows name a "
                 "file, a printer share or |COMMAND\n");
    return ENOTSUP;
}

// Starts `command` by cmd.exe with its standard input the read end of a new pipe, in a job of its
// own, so that a command given up on is stopped with everything it started.
int start_command(const std::string& command, pid_t& child, int& fd) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inherit, kPipeBytes))
        return errno_of_windows_error(GetLastError());
    SetHandleInformation(write_end, HANDLE_FLAG_INHERIT, 0);
    std::wstring line = wide_of("cmd.exe /d /s /c \"" + command + "\"");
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
    fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(write_end), _O_WRONLY | _O_BINARY);
    if (fd < 0) CloseHandle(write_end);
    child = static_cast<pid_t>(started.dwProcessId);
    return 0;
}

int start_spooler(pid_t&, int&) { return ENOTSUP; }  // never ready: see spooler_ready

int write_some(int fd, std::string_view bytes) {
    errno = 0;
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), kPipeBytes));
    const int n = ::_write(fd, bytes.data(), chunk);
    return n > 0 ? n : -(errno ? errno : EIO);
}

void pause(int, int ms) { Sleep(static_cast<DWORD>(std::max(ms, 0))); }

bool writable_now(int) { return false; }

int unread(int) {
    DWORD n = 0;
    return PeekNamedPipe(g_child.reader, nullptr, 0, nullptr, &n, nullptr) ? static_cast<int>(n) : 0;
}

bool ended(pid_t) { return WaitForSingleObject(g_child.process, 0) == WAIT_OBJECT_0; }

int reap(pid_t, bool& ok) {
    close_handle(g_child.reader);  // the command's wait is over: what it left unread is no longer told
    if (WaitForSingleObject(g_child.process, 0) != WAIT_OBJECT_0) return 0;
    DWORD code = 1;
    GetExitCodeProcess(g_child.process, &code);
    close_handle(g_child.process);
    close_handle(g_child.job);
    ok = code == 0;
    return 1;
}

void stop(pid_t) {
    if (g_child.job) TerminateJobObject(g_child.job, 1);
    else if (g_child.process) TerminateProcess(g_child.process, 1);
    if (g_child.process) WaitForSingleObject(g_child.process, INFINITE);
    close_handle(g_child.process);
    close_handle(g_child.job);
    close_handle(g_child.reader);
}

int close_target(int fd) {
    errno = 0;
    return ::_close(fd) == 0 ? 0 : (errno ? errno : EIO);
}

bool special_file(const std::string&) { return false; }

std::string full_path(const std::string& name) {
    const std::wstring wide = wide_of(name);
    wchar_t buffer[MAX_PATH * 4];
    const DWORD n = wide.empty() ? 0 : GetFullPathNameW(wide.c_str(), MAX_PATH * 4, buffer, nullptr);
    return n == 0 || n >= MAX_PATH * 4 ? name : utf8_of(std::wstring_view(buffer, n));
}

}  // namespace platform::printer_system
