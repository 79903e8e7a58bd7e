# Text binders of the championship's screens: race preparation, race result, achievements and the
# race controls' help.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaPreviaPartida.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaResultadoPartida.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaLogros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuTutorialControles.cpp
)
