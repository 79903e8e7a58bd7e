# Text binders of the menu screens.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextoBarraSuperior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaMenuPrincipal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuEditorNombres.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuDificultad.cpp
)
