corvanta_add_test(pista_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CreadorEntornoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PistaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaypointTest.cpp
)
