# The window (SDL2). SDL stays inside the platform: the game cannot include its headers.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/caption_strip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_backend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_size.cpp)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(korvel_platform PRIVATE PkgConfig::SDL2)
# Asked for a window's real size where SDL's idea of it can be wrong (see window_size.h).
find_package(X11 QUIET)
if(X11_FOUND)
  target_link_libraries(korvel_platform PRIVATE X11::X11)
  target_compile_definitions(korvel_platform PRIVATE KORVEL_HAVE_X11)
endif()
