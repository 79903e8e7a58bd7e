list(APPEND SCENES_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Registry.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/Pista/sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/carrera.cmake OPTIONAL)
