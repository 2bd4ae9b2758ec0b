# The browser build (emscripten): korvel and citymap as .js + .wasm beside their pages, all a static host
# needs, in KORVEL_WEB_DIR. Waits yield to the browser through Asyncify; the game's folder is IndexedDB.
set(KORVEL_WEB_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the pages, .js and .wasm files go")
set(WEB_PAGE_FILES index.html citymap.html page.js folder.js keys.js page.css manifest.webmanifest speech.js)

foreach(program korvel citymap)
  set_target_properties(${program} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${KORVEL_WEB_DIR}")
  target_link_options(${program} PRIVATE
    -O2 -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
    "--pre-js=${PROJECT_SOURCE_DIR}/src/platform/browser/web_backend.js")
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/src/platform/browser/web_backend.js")
endforeach()

# The sound set's generator, run by the game's page at its first start (instead of shipping the files):
# sounds.js makes the nine files in its own memory, which the page copies into the game's /sounds.
add_executable(sounds tools/make_sounds.cpp tools/sounds/synth.cpp tools/sounds/voices_noise.cpp
  tools/sounds/voices_tone.cpp tools/sounds/voices_voice.cpp)
target_include_directories(sounds PRIVATE tools)
set_target_properties(sounds PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${KORVEL_WEB_DIR}")
target_compile_options(sounds PRIVATE -O2)
target_link_options(sounds PRIVATE -O2 -sMODULARIZE=1 -sEXPORT_NAME=korvelSounds -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS,callMain -sINVOKE_RUN=0)

set(copied)
foreach(f ${WEB_PAGE_FILES})
  add_custom_command(OUTPUT "${KORVEL_WEB_DIR}/${f}"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/${f}" "${KORVEL_WEB_DIR}/${f}"
    DEPENDS "${PROJECT_SOURCE_DIR}/web/${f}")
  list(APPEND copied "${KORVEL_WEB_DIR}/${f}")
endforeach()
# The game's icon for the page and the installed app, drawn by the native build (tools/web.sh).
set(KORVEL_WEB_ICONS "" CACHE PATH "The native build's icons folder (SIZExSIZE/apps/korvel.png)")
if(KORVEL_WEB_ICONS)
  foreach(size 48 128 256)
    add_custom_command(OUTPUT "${KORVEL_WEB_DIR}/icon-${size}.png"
      COMMAND ${CMAKE_COMMAND} -E copy "${KORVEL_WEB_ICONS}/${size}x${size}/apps/korvel.png"
        "${KORVEL_WEB_DIR}/icon-${size}.png"
      DEPENDS "${KORVEL_WEB_ICONS}/${size}x${size}/apps/korvel.png")
    list(APPEND copied "${KORVEL_WEB_DIR}/icon-${size}.png")
  endforeach()
  # The installed app's own sizes, and the one a launcher may cut to its shape (maskable).
  foreach(icon icon-192.png icon-512.png icon-maskable-512.png)
    add_custom_command(OUTPUT "${KORVEL_WEB_DIR}/${icon}"
      COMMAND ${CMAKE_COMMAND} -E copy "${KORVEL_WEB_ICONS}/web/${icon}" "${KORVEL_WEB_DIR}/${icon}"
      DEPENDS "${KORVEL_WEB_ICONS}/web/${icon}")
    list(APPEND copied "${KORVEL_WEB_DIR}/${icon}")
  endforeach()
endif()
# The service worker last, stamped with a hash of everything else the site serves.
add_custom_command(OUTPUT "${KORVEL_WEB_DIR}/sw.js"
  COMMAND ${CMAKE_COMMAND} -DSITE=${KORVEL_WEB_DIR} -DIN=${PROJECT_SOURCE_DIR}/web/sw.js
    -DOUT=${KORVEL_WEB_DIR}/sw.js -P ${PROJECT_SOURCE_DIR}/web/stamp_build.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/web/sw.js ${PROJECT_SOURCE_DIR}/web/stamp_build.cmake ${copied}
    korvel citymap sounds "${PROJECT_SOURCE_DIR}/src/platform/browser/web_backend.js")
add_custom_target(web_pages ALL DEPENDS ${copied} "${KORVEL_WEB_DIR}/sw.js")
