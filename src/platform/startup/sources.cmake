# The programs' start-up: the command line, the game's folder, the choice of a backend.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/folder_lock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp)
