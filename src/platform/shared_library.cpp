/*
 * Wraps dlopen and dlsym so that a failure becomes a null handle or address plus a message kept in
 * error_; in the browser build both steps always fail.
 */
#include "platform/shared_library.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

// A page loads no libraries of the machine.
SharedLibrary::SharedLibrary(const char* soname) : error_(std::string(soname) + ": not in the browser") {}
void* SharedLibrary::symbol(const char*) { return nullptr; }

#else

SharedLibrary::SharedLibrary(const char* soname) {
    handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = ::dlerror();
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    ::dlerror();
    // The dlerror call just before drops any older message, so text read after a null address
    // belongs to this lookup.
    void* address = ::dlsym(handle_, name);
    if (!address) {
        const char* why = ::dlerror();
        error_ = why ? why : std::string(name) + ": no such symbol";
    }
    return address;
}

#endif

}  // namespace platform
