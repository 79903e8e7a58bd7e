# The race report's panel on the results screen.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DesplazamientoLista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuInformeCarrera.cpp
)
