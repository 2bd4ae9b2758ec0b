# The browser (emscripten): the canvas, the page's keys and pointer, Web Audio. The key table is built
# natively too, where the unit tests check it.
target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/browser_keys.cpp)
if(EMSCRIPTEN)
  target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/web_backend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/web_voice.cpp)
  # The palette conversion of a present, sixteen pixels at a time.
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/web_backend.cpp PROPERTIES COMPILE_OPTIONS -msimd128)
endif()
