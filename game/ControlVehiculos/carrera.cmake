# The car-side classes of the race (the track's Waypoint is listed in pista.cmake).
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ControlCoche.cpp
)
