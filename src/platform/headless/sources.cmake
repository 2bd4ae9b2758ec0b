# The headless script driver.
target_sources(korvel_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/headless_backend.cpp)
