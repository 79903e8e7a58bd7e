# The car's looks and sound, which nothing in the race reads: the body sway, the dirt drift and
# trail, the wheels, the engine note, the show cars' bodies, the minimap marker heights and the
# turntable.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EfectosCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EfectoDerrapeTierra.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EfectoEstelaTierra.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ruedas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SonidoCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialesCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PosicionadorIndicadorMinimap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rotor.cpp
)
