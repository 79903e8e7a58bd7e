# The garage's upgrades and maintenance panels.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MenuMejoras.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuMantenimiento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorPanelMantenimiento.cpp
)
