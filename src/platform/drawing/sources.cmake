# Drawing: the rasteriser and its fonts, the framebuffer, the text console, the icon.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/font8x8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stroke_font_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stroke_fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_console.cpp)
