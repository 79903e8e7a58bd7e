# The car-side classes of the race (the track's Waypoint is listed in pista.cmake): the car
# controller and the user's pit-stop progress gauge.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ControlCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicadorProgresoCambioRuedas.cpp
)
