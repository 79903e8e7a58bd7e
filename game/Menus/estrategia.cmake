# The race's strategy, setup and car-status menus (also carried by the race preparation and the
# car-development scenes).
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FormatoMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecursosMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuEstrategiaNeumaticos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuEstrategiaConduccion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuEstadoCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuAjustesCoche.cpp
)
