list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Cronometro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameLogic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorSalida.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GrabadorInformeCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InformeCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstanciadorPlayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Referencias.cpp
)
