# The terminal: standard output as the console and standard input as the keyboard, where no display
# can be opened.
target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/terminal_backend${KORVEL_OS_SUFFIX}.cpp)
