# The money display of the menu screens.
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/HUDDinero.cpp)
