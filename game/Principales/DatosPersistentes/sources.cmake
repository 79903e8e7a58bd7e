list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/AlmacenDatos.cpp)
# The stores' own lists.
include(${CMAKE_CURRENT_LIST_DIR}/generales.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/coches.cmake)
