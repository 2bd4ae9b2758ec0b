# The terminal: standard output as the console and standard input as the keyboard, where no display
# can be opened; and play as text (--text), with the terminal's keys read whole.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/stdin_keys${KORVEL_OS_SUFFIX}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_backend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_backend${KORVEL_OS_SUFFIX}.cpp)
