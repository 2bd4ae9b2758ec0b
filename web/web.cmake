# The browser build (emscripten): korvel and citymap as .js + .wasm beside their pages, all a static host
# needs, in KORVEL_WEB_DIR. Waits yield to the browser through Asyncify; the game's folder is IndexedDB.
set(KORVEL_WEB_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the pages, .js and .wasm files go")
set(WEB_PAGE_FILES index.html citymap.html page.js folder.js page.css)

foreach(program korvel citymap)
  set_target_properties(${program} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${KORVEL_WEB_DIR}")
  target_link_options(${program} PRIVATE
    -Os -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
    "--pre-js=${PROJECT_SOURCE_DIR}/src/platform/browser/web_backend.js")
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/src/platform/browser/web_backend.js")
endforeach()

set(copied)
foreach(f ${WEB_PAGE_FILES})
  add_custom_command(OUTPUT "${KORVEL_WEB_DIR}/${f}"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/${f}" "${KORVEL_WEB_DIR}/${f}"
    DEPENDS "${PROJECT_SOURCE_DIR}/web/${f}")
  list(APPEND copied "${KORVEL_WEB_DIR}/${f}")
endforeach()
add_custom_target(web_pages ALL DEPENDS ${copied})

# The sound set the native build synthesizes (its browser_pages target makes it first), packed into
# korvel.data and found at /sounds when the game's folder holds no sound files of the player's.
set(KORVEL_WEB_SOUNDS "" CACHE PATH "The folder of the generated sound set to ship with the game's page")
if(KORVEL_WEB_SOUNDS)
  target_link_options(korvel PRIVATE "SHELL:--preload-file ${KORVEL_WEB_SOUNDS}@/sounds")
  file(GLOB web_sound_files "${KORVEL_WEB_SOUNDS}/*")
  set_property(TARGET korvel APPEND PROPERTY LINK_DEPENDS ${web_sound_files})  # packed again when they change
endif()
