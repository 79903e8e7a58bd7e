# The menu screens: start-up, main menu and its panels, training circuits, the difficulty choice
# and the car on show.
list(APPEND SCENES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EscenaPresentacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaMenuPrincipal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelesMenuPrincipal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscaparateCoches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaSeleccionCircuitoEntrenamiento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConstruirMenuDificultad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConstruirTablaAjustes.cpp
)
