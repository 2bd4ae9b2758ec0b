# Cross-building for 64-bit Windows with Debian's mingw-w64 (POSIX threads). The libraries the
# programs link are looked for only below KORVEL_WINDOWS_PREFIX (the dependencies' prefix that
# tools/windows.sh builds) and the compiler's own sysroot, pkg-config's too; the build's tools run
# under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(KORVEL_WINDOWS_PREFIX "" CACHE PATH "The prefix the Windows libraries are installed in")
set(CMAKE_FIND_ROOT_PATH ${KORVEL_WINDOWS_PREFIX} /usr/x86_64-w64-mingw32)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVEL_WINDOWS_PREFIX)
if(KORVEL_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${KORVEL_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
set(PKG_CONFIG_ARGN --static CACHE STRING "Static libraries with what they link")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static libraries only, so the programs need nothing but Windows' own DLLs.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
find_program(KORVEL_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KORVEL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVEL_WINE})
endif()
# Every program linked statically, the compiler's own runtime too.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# mingw's GCC 12 inlines std::string's joins so that its -Wrestrict and -Wstringop-overread warn of
# overlaps no string can have (GCC bug 105329); the native GCC 12 build turns off the first alone.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict -Wno-stringop-overread")
