# Traffic between the cars: the nearby-car detector with the drafting, following and overtaking
# steps, the contact handler with the collision steps, the impact effect and the body straightening.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DetectorCoches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorColisiones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EfectoImpacto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnderezarCoche.cpp
)
