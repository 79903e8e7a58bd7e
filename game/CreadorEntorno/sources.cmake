list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CreadorWaypoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EliminarEsferaWaypoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvertirWaypointsEscena.cpp
)
