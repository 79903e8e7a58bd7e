# The text binders of the garage, the headquarters, the drivers and the sponsors screens.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaDesarrolloCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaDesarrolloEquipo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaPatrocinadores.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenaPilotos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuMantenimiento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoMenuMejoras.cpp
)
