# Scene text binders: each writes the current language's captions into its screen's labels.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenasJugables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuAjustes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuEstadoCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuEstrategiaConduccion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuEstrategiaNeumaticos.cpp
)
