# Speech: the screen reader that makes utterances of screen updates, the narrator, the voice.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/narrator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speech.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spoken_forms.cpp)
if(NOT EMSCRIPTEN)
  target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/dispatcher${KORVEL_OS_SUFFIX}.cpp)
  if(NOT KORVEL_OS_SUFFIX)  # the service's client speaks over a unix socket
    target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ssip.cpp)
  endif()
  # Speech (--speech) needs the embedded synthesizer espeak-ng, loaded when the voice starts; without
  # it the utterances go to the transcript alone.
  pkg_check_modules(ESPEAK QUIET espeak-ng)
  korvel_found_option(KORVEL_SPEECH "Speak the screen with espeak-ng" "${ESPEAK_FOUND}")
  if(KORVEL_SPEECH)
    if(NOT ESPEAK_FOUND)
      message(FATAL_ERROR "KORVEL_SPEECH needs espeak-ng's headers (Debian: libespeak-ng-dev)")
    endif()
    target_include_directories(korvel_platform PRIVATE ${ESPEAK_INCLUDE_DIRS})
    target_link_libraries(korvel_platform PRIVATE Threads::Threads)
    target_compile_definitions(korvel_platform PRIVATE KORVEL_SPEECH)
  endif()
endif()
