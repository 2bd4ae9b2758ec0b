# The machine under the game, one room a folder, each with its own list of sources. Included from the
# top CMakeLists.txt after korvel_platform is declared. The browser's backend is built for the browser
# alone, the window's and the terminal's everywhere else, the headless driver always.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/civil_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kamenicky.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared_library.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transcript.cpp)
# Libraries a feature loads when it is first needed (cairo, espeak-ng), through shared_library.h.
target_link_libraries(korvel_platform PRIVATE ${CMAKE_DL_LIBS})
foreach(room sound drawing speech printing machine script headless browser startup)
  include(${CMAKE_CURRENT_LIST_DIR}/${room}/sources.cmake)
endforeach()
if(NOT EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/window/sources.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/terminal/sources.cmake)
endif()
