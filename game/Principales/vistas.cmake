# The race cameras (the follow camera lives with the car-side classes), the minimap, the race
# sound and the menus' background music.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../ControlVehiculos/SmoothFollow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlCamara.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorRendimientoJuego.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorSonido.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MiniMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicaFondo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjetoMinimap.cpp
)
