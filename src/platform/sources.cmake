# The machine under the game, one room a folder, each with its own list of sources. Included from the
# top CMakeLists.txt after korvel_platform is declared. The browser's backend is built for the browser
# alone, the window's and the terminal's everywhere else, the headless driver always.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/civil_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kamenicky.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shown_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transcript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unsaved.cpp)
# What differs between systems lives in a file of its own for each: NAME.cpp for POSIX systems and the
# browser, NAME_windows.cpp for Windows.
if(WIN32)
  set(KORVEL_OS_SUFFIX _windows)
  target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/windows_text.cpp)
  # Every file binary, the C runtime's too; POSIX names for its thread-safe time functions; no
  # descriptor inherited by a child.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=binmode.o
    OUTPUT_VARIABLE binmode OUTPUT_STRIP_TRAILING_WHITESPACE)
  target_link_libraries(korvel_platform PUBLIC ${binmode})
  target_compile_definitions(korvel_platform PRIVATE _POSIX_THREAD_SAFE_FUNCTIONS O_CLOEXEC=_O_NOINHERIT
    WIN32_LEAN_AND_MEAN NOMINMAX)
else()
  set(KORVEL_OS_SUFFIX "")
endif()
foreach(name file_status file_system program_name shared_library)
  target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/${name}${KORVEL_OS_SUFFIX}.cpp)
endforeach()
# Libraries a feature loads when it is first needed (cairo, espeak-ng), through shared_library.h.
target_link_libraries(korvel_platform PRIVATE ${CMAKE_DL_LIBS})
foreach(room sound drawing speech printing machine script headless browser startup)
  include(${CMAKE_CURRENT_LIST_DIR}/${room}/sources.cmake)
endforeach()
if(NOT EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/window/sources.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/terminal/sources.cmake)
endif()
