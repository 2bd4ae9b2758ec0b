# The programs' start-up: the command line, the game's folder, the choice of a backend.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/folder_lock${KORVEL_OS_SUFFIX}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp)
if(WIN32)
  target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/game_folder_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/process_windows.cpp)
  target_link_libraries(korvel_platform PRIVATE shell32 ole32)
else()
  target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/game_folder_posix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/process_posix.cpp)
endif()
