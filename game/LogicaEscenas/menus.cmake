# The controllers of the menu screens and of their top bar.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LogicaBarraSuperiorMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaPresentacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Presentacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaMenuInicio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BarrasProgresionMenuPrincipal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorIndicadorRutaCampeonato.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorCocheMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaCircuitos.cpp
)
