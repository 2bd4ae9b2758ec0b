# Speech: the screen reader that makes utterances of screen updates, the narrator, the voice.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/narrator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speech.cpp)
if(NOT EMSCRIPTEN)
  # Speech (--speech) needs the embedded synthesizer espeak-ng; without it the utterances go to the
  # transcript alone.
  pkg_check_modules(ESPEAK QUIET IMPORTED_TARGET espeak-ng)
  option(KORVEL_SPEECH "Speak the screen with espeak-ng" ${ESPEAK_FOUND})
  if(KORVEL_SPEECH)
    if(NOT ESPEAK_FOUND)
      message(FATAL_ERROR "KORVEL_SPEECH needs espeak-ng (Debian: libespeak-ng-dev)")
    endif()
    target_link_libraries(korvel_platform PRIVATE PkgConfig::ESPEAK Threads::Threads)
    target_compile_definitions(korvel_platform PRIVATE KORVEL_SPEECH)
  endif()
endif()
