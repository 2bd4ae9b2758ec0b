# The Windows programs: linked statically (they need only Windows' own DLLs), with the icon drawn at
# build time, their version information and an application manifest (UTF-8 as the code page of the
# narrow API, per-monitor DPI awareness) compiled in as resources.
set(KORVEL_ICO ${CMAKE_BINARY_DIR}/icons/korvel.ico)
set(KORVEL_ICO_PNGS "")
foreach(size 16 32 48 256)
  list(APPEND KORVEL_ICO_PNGS ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/korvel.png)
endforeach()
add_custom_command(OUTPUT ${KORVEL_ICO}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${KORVEL_ICO} ${KORVEL_ICO_PNGS}
  DEPENDS ${KORVEL_ICO_PNGS} ${PROJECT_SOURCE_DIR}/tools/make_ico.py COMMENT "Packing the Windows icon")
add_custom_target(windows_icon DEPENDS ${KORVEL_ICO})
enable_language(RC)
foreach(program korvel citymap)
  set(KORVEL_RC_PROGRAM ${program})
  set(KORVEL_RC_ICON ${KORVEL_ICO})
  set(KORVEL_RC_MANIFEST ${PROJECT_SOURCE_DIR}/data/windows/korvel.manifest)
  if(program STREQUAL "korvel")
    set(KORVEL_RC_DESCRIPTION "Korvel, a graphical text adventure")
  else()
    set(KORVEL_RC_DESCRIPTION "The city map of Korvel")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${CMAKE_BINARY_DIR}/windows/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/windows/${program}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/windows/${program}.rc PROPERTIES
    OBJECT_DEPENDS "${KORVEL_ICO};${KORVEL_RC_MANIFEST}")
  add_dependencies(${program} windows_icon)
  target_link_options(${program} PRIVATE -mwindows)
endforeach()
