# Small visual behaviours shared by screens.
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/EfectoZoom.cpp)
