# The machine itself: the key buffer, the mouse driver, the clock, the speaker and the sound player,
# the screen as the player sees it and its shots (PNG through libpng, which the browser build lacks).
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/captions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/machine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/whole_key.cpp)
# libpng stays inside the platform: the game cannot include its headers. Windows links it into the
# program; elsewhere it is loaded at the first shot (screen_image.cpp), so only its headers are used.
if(WIN32)
  target_link_libraries(korvel_platform PRIVATE PNG::PNG)
elseif(NOT EMSCRIPTEN)
  target_include_directories(korvel_platform PRIVATE $<TARGET_PROPERTY:PNG::PNG,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(korvel_platform PRIVATE ${CMAKE_DL_LIBS})
endif()
