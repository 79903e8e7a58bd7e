# Panels of the menu screens: the tutorial and the shop of the top bar.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MenuTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuTienda.cpp
)
