// A shared library loaded by its soname when it is first needed, so that a machine without it still
// starts the program and only the feature that needs it is missing. Loaded libraries stay loaded for
// the rest of the run: what they keep in static data may still be in use elsewhere.
#pragma once

#include <string>

namespace platform {

class SharedLibrary {
public:
    // Loads the library (a soname such as "libm.so.6"); loaded() tells whether it came.
    explicit SharedLibrary(const char* soname);

    bool loaded() const { return handle_ != nullptr; }
    // Why the library or the last symbol asked for could not be had, in the system's words.
    const std::string& error() const { return error_; }

    // Sets fn to the library's function `name`; false (with error() saying why) when it has none.
    template <typename Fn>
    bool bind(Fn*& fn, const char* name) {
        fn = reinterpret_cast<Fn*>(symbol(name));
        return fn != nullptr;
    }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
