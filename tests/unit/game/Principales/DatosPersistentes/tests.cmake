include(${CMAKE_CURRENT_LIST_DIR}/generales.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/coches.cmake)
