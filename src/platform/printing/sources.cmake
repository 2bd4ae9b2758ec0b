# Printing: the printer and its targets, the paper, the printout's PDF pages.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printout_name.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer_system${KORVEL_OS_SUFFIX}.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printout_pdf.cpp)
if(NOT EMSCRIPTEN)
  # Printouts as PDF pages (for pdf:FILE, lp and a window run without a printer) are drawn by cairo,
  # loaded when the first printout is made: only its headers are needed to build.
  pkg_check_modules(CAIRO QUIET cairo fontconfig)
  korvel_found_option(KORVEL_PDF "Render printouts as PDF pages with cairo" "${CAIRO_FOUND}")
  if(KORVEL_PDF)
    if(NOT CAIRO_FOUND)
      message(FATAL_ERROR "KORVEL_PDF needs cairo's headers (Debian: libcairo2-dev)")
    endif()
    target_include_directories(korvel_platform PRIVATE ${CAIRO_INCLUDE_DIRS})
    target_compile_definitions(korvel_platform PRIVATE KORVEL_PDF)
  endif()
endif()
