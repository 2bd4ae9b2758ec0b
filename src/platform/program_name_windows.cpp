#include <windows.h>

#include <string>

#include "platform/program_name.h"
#include "platform/windows_text.h"

namespace platform {

const char* program_short_name() {
    static const std::string name = [] {
        wchar_t path[MAX_PATH + 1];
        const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
        std::string full = utf8_of(std::wstring_view(path, n <= MAX_PATH ? n : 0));
        full.erase(0, full.find_last_of("\\/") + 1);
        if (full.size() > 4 && full.substr(full.size() - 4) == ".exe") full.resize(full.size() - 4);
        return full;
    }();
    return name.c_str();
}

std::string program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return utf8_of(path.substr(0, path.find_last_of(L"\\/") + 1));
}

}  // namespace platform
