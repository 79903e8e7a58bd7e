# Platform services of our own that work headless as well as in the window: house advertisements
# and the consent form service. Part of the engine itself.
list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsentService.cpp
)
