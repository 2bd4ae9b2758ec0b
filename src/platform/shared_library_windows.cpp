// shared_library.h on Windows: a DLL by its file name, looked for beside the program first.
#include <windows.h>

#include "platform/shared_library.h"

namespace platform {

namespace {

// Falls back to the bare number, as "error 126", when Windows has no text for the code.
std::string system_words(DWORD code) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, hence
    // the cast; IGNORE_INSERTS leaves placeholders such as %1 alone, as no arguments are passed.
    FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = text ? text : "error " + std::to_string(code);
    // Only after the copy into `out`; freeing null does nothing.
    LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    return out;
}

// A soname's DLL, named as mingw's builds name theirs: libfoo.so.2 is libfoo-2.dll.
std::string dll_of(const std::string& soname) {
    const std::size_t so = soname.find(".so");
    if (so == std::string::npos) return soname;
    std::string dll = soname.substr(0, so);
    if (so + 3 < soname.size() && soname[so + 3] == '.') {
        // Only the major number is kept: libfoo.so.2.1.0 gives libfoo-2.dll, while a plain
        // libfoo.so skips this and gives libfoo.dll.
        const std::size_t major = so + 4, end = soname.find('.', major);
        dll.append("-").append(soname, major, end == std::string::npos ? std::string::npos : end - major);
    }
    return dll.append(".dll");
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname) {
    const std::string dll = dll_of(soname);
    // These flags limit the search to the two folders, so neither PATH nor the current folder is
    // tried.
    handle_ = LoadLibraryExA(dll.c_str(), nullptr,
                             LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!handle_) error_ = std::string(soname) + " (" + dll + "): " + system_words(GetLastError());
}

void* SharedLibrary::symbol(const char* name) {
    // Leaves the constructor's load error in `error_`.
    if (!handle_) return nullptr;
    const FARPROC address = GetProcAddress(static_cast<HMODULE>(handle_), name);
    if (!address) error_ = std::string(name) + ": " + system_words(GetLastError());
    return reinterpret_cast<void*>(address);
}

}  // namespace platform
