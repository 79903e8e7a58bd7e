# The controllers of the menu screens and of their top bar.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LogicaBarraSuperiorMenus.cpp
)
