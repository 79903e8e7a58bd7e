# Tests of the livery editor: pictures imported from the player's files.
corvanta_add_test(libreas_importadas_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImportacionLibreaTest.cpp
)
