// The game's folder entered on Windows: --dir=xdg stands for the player's local application data
// (%LOCALAPPDATA%\korvel), and a folder may be written with backslashes or slashes, a drive letter or
// a network share.
#include <windows.h>
// windows.h first: the known folders need its types.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstring>

#include "platform/startup/game_folder.h"
#include "platform/windows_text.h"

namespace platform {

namespace {

std::wstring local_app_data() {
    PWSTR found = nullptr;
    std::wstring out;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &found) == S_OK && found)
        out = found;
    CoTaskMemFree(found);
    return out;
}

bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Where the folders that may be made begin: after a drive (C:\), a share (\\server\share\) or nothing.
std::size_t first_made(const std::wstring& path) {
    if (path.size() >= 2 && is_separator(path[0]) && is_separator(path[1])) {
        std::size_t at = 2, parts = 0;
        while (at < path.size() && parts < 2)
            if (is_separator(path[at++])) ++parts;
        return at;
    }
    if (path.size() >= 2 && path[1] == L':') return path.size() > 2 && is_separator(path[2]) ? 3 : 2;
    return is_separator(path[0]) ? 1 : 0;
}

// mkdir -p: each missing folder of the path is made; an existing one is left as it is.
int make_folders(const std::wstring& path) {
    for (std::size_t at = first_made(path); at <= path.size(); ++at) {
        if (at < path.size() && !is_separator(path[at])) continue;
        const std::wstring part = path.substr(0, at);
        if (!part.empty() && !is_separator(part.back()) && part.back() != L':' &&
            !CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return errno_of_windows_error(GetLastError());
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return errno_of_windows_error(GetLastError());
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? 0 : ENOTDIR;
}

}  // namespace

std::string enter_game_folder(const std::string& dir) {
    std::wstring path;
    if (dir == kXdgFolder) {
        path = local_app_data();
        if (path.empty()) return "no local application data folder to put the game's folder in";
        path += L"\\korvel";
    } else {
        path = wide_of(dir);
        if (path.empty()) return dir + ": " + std::strerror(dir.empty() ? ENOENT : EINVAL);
    }
    const std::string shown = utf8_of(path);
    if (const int error = make_folders(path)) return shown + ": " + std::strerror(error);
    if (!SetCurrentDirectoryW(path.c_str()))
        return shown + ": " + std::strerror(errno_of_windows_error(GetLastError()));
    return {};
}

}  // namespace platform
