# The garage and team screens.
list(APPEND SCENES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EscenaDesarrolloCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaPilotos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaDesarrolloEquipo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaPatrocinadores.cpp
)
