# The controllers of the garage, the headquarters and the drivers screens.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaDesarrolloCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaDesarrolloEquipo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenusContratacion/LogicaEscenaMenuContratacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenusContratacion/LogicaPanelValidacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../GUI/LogicaIconoAlertaExperienciaPiloto.cpp
)
