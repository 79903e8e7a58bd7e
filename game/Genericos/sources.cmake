# Small presentation behaviours shared by the screens.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GiroExpositor.cpp
)
