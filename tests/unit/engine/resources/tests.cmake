corvanta_add_test(engine_resources_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ImageCodecTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialMeshTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourcesTest.cpp
)
