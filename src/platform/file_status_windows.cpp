// file_status.h on Windows: a reparse point (a symbolic link or a junction) stands for a link.
#include <windows.h>

#include "platform/file_status.h"
#include "platform/windows_text.h"

namespace platform {

FileStatus file_status(const std::string& name) {
    FileStatus out;
    const std::wstring wide = wide_of(name);
    if (wide.empty()) return out;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) return out;
    out.link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    // What a link leads to, as the handle opened through it sees it.
    const HANDLE h = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return out;  // a dangling link leads nowhere
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(h, &info) != 0;
    const DWORD type = GetFileType(h);
    CloseHandle(h);
    if (!known || type != FILE_TYPE_DISK) {
        out.kind = FileKind::other;
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        out.kind = FileKind::directory;
    } else {
        out.kind = FileKind::regular;
        out.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    }
    return out;
}

std::string resolved_name(const std::string& name) {
    const std::wstring wide = wide_of(name);
    if (wide.empty()) return name;
    const HANDLE h = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return name;
    wchar_t buffer[MAX_PATH * 4];
    const DWORD n = GetFinalPathNameByHandleW(h, buffer, MAX_PATH * 4, FILE_NAME_NORMALIZED);
    CloseHandle(h);
    if (n == 0 || n >= MAX_PATH * 4) return name;
    std::wstring path(buffer, n);
    if (path.rfind(L"\\\\?\\", 0) == 0) path.erase(0, 4);  // the long-path prefix is no part of the name
    return utf8_of(path);
}

}  // namespace platform
