// prepare_process on Windows. The programs are built for the window subsystem, so a start from the
// Start menu opens no console; started from one, they attach to it, so that --help, --version and the
// errors are read there. A start with neither a console nor a standard error of its own keeps what
// would have gone there, and shows it in a message box as the program ends.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/startup/process.h"
#include "platform/windows_text.h"

namespace platform {

namespace {

std::wstring g_errors_file;  // where standard error was kept, when it was

bool has_stream(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

void show_kept_errors() {
    std::fflush(stderr);
    std::string text;
    if (std::FILE* f = _wfopen(g_errors_file.c_str(), L"rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < 16384;)
            text.append(buffer, n);
        std::fclose(f);
    }
    std::fclose(stderr);
    DeleteFileW(g_errors_file.c_str());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) MessageBoxW(nullptr, wide_of(text).c_str(), L"Korvel", MB_OK | MB_ICONERROR);
}

}  // namespace

void prepare_process() {
    const bool had_out = has_stream(STD_OUTPUT_HANDLE), had_err = has_stream(STD_ERROR_HANDLE);
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        SetConsoleOutputCP(CP_UTF8);
        if (!had_out) std::freopen("CONOUT$", "w", stdout);
        if (!had_err) std::freopen("CONOUT$", "w", stderr);
        if (!has_stream(STD_INPUT_HANDLE)) std::freopen("CONIN$", "r", stdin);
    } else if (!had_err) {
        wchar_t folder[MAX_PATH + 1], name[MAX_PATH + 1];
        if (GetTempPathW(MAX_PATH + 1, folder) && GetTempFileNameW(folder, L"kor", 0, name) &&
            _wfreopen(name, L"w", stderr)) {
            g_errors_file = name;
            std::atexit(show_kept_errors);
        }
    }
    // Bytes as the program writes them: no line end is ever changed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
}

}  // namespace platform
