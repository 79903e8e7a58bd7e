# The track's node component (the rest of this folder lists itself in carrera.cmake).
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Waypoint.cpp)
