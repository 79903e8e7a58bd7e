# The screens around a championship race: its preparation and its results.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaPreviaPartida.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaResultadoEtapa.cpp
)
