# Sound: the sound files' decoders (WAV, VOC, raw) and the folder the sound files are looked for in.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_folder${KORVEL_OS_SUFFIX}.cpp)
