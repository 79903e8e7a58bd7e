# Panels of the menu screens: the tutorial and the shop of the top bar.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MenuTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuTienda.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuModoJuego.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuDificultad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuFinanzas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOpcionesIdioma.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuEdicionNombres.cpp
)
