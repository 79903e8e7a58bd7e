# Text binders of the menu screens.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextoBarraSuperior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuTutorial.cpp
)
