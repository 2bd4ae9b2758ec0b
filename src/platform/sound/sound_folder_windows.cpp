// The installed sound set on Windows: the folder sounds\ beside the program, as the zip and the
// installer lay it out.
#include <windows.h>

#include "platform/sound/sound_folder.h"
#include "platform/windows_text.h"

namespace platform {

std::string installed_sound_folder() {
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
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    return utf8_of(path.substr(0, slash + 1)) + "sounds";
}

}  // namespace platform
