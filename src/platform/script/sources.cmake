# The script, its pacing at the program's looks, and the recorder of a window run.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/line_pacing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script.cpp)
