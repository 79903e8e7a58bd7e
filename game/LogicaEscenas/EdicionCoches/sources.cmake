# The livery editor's scene components (the picture store itself is built with the car store).
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorTexturasEscena.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogicaPanelEdicionCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Carrousel/GestionCarrousel.cpp
)
