# The money display and the maintenance alert of the menu screens.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HUDDinero.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogicaIconoAlertaMantenimiento.cpp
)
