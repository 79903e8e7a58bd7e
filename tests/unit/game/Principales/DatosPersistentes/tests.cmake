include(${CMAKE_CURRENT_LIST_DIR}/generales.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/coches.cmake OPTIONAL)
