# The browser pages, built with the native programs wherever emscripten is installed: a second CMake
# tree in <build>/web (set up by emcmake) makes the site in <build>/web/site, with the icons the native
# build draws. The browser test plays that site; tools/web.sh copies it to build-web/.
find_program(KORVEL_EMCMAKE emcmake)
if(KORVEL_EMCMAKE)
  set(emscripten_found ON)
else()
  set(emscripten_found OFF)
endif()
korvel_found_option(KORVEL_WEB "Build the browser pages into <build>/web/site with emscripten" ${emscripten_found})
if(NOT KORVEL_WEB)
  return()
endif()
if(NOT KORVEL_EMCMAKE)
  message(FATAL_ERROR "KORVEL_WEB needs emscripten (Debian: emscripten)")
endif()
set(KORVEL_WEB_TREE "${CMAKE_BINARY_DIR}/web")
set(KORVEL_WEB_SITE "${KORVEL_WEB_TREE}/site")
set(KORVEL_WEB_JOBS 4 CACHE STRING "Parallel jobs of the browser build")
# Debian's emscripten finds its node modules there.
if(DEFINED ENV{NODE_PATH})
  set(web_node_path "$ENV{NODE_PATH}")
else()
  set(web_node_path /usr/share/nodejs)
endif()
add_custom_command(OUTPUT "${KORVEL_WEB_TREE}/CMakeCache.txt"
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${web_node_path} ${KORVEL_EMCMAKE} ${CMAKE_COMMAND}
    -S ${PROJECT_SOURCE_DIR} -B ${KORVEL_WEB_TREE} -DCMAKE_BUILD_TYPE=Release
    -DKORVEL_WEB_ICONS=${CMAKE_BINARY_DIR}/icons >/dev/null
  DEPENDS ${KORVEL_ICON_PATHS} COMMENT "Setting up the browser build in ${KORVEL_WEB_TREE}")
# The tree's own make decides what is out of date: run it every time, with its own jobs.
add_custom_target(browser_pages ALL
  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS NODE_PATH=${web_node_path}
    ${CMAKE_COMMAND} --build ${KORVEL_WEB_TREE} -j ${KORVEL_WEB_JOBS}
  DEPENDS "${KORVEL_WEB_TREE}/CMakeCache.txt" ${KORVEL_ICON_PATHS}
  COMMENT "Building the browser pages into ${KORVEL_WEB_SITE}")
