# The general, statistics, driver and sponsor stores, and the per-car driver component.
include_guard(GLOBAL)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DatosGenerales.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatosEstadisticos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatosPilotos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatosPatrocinadores.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Pilotos/Piloto.cpp
)
