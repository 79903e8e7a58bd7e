# The race's pause menu and the standings, training and summary lists.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ListadoResumenCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuAbandonarEtapa.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuListadoClasificacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuListadoEntrenamiento.cpp
)
