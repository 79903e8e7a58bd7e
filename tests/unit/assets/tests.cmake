corvanta_add_test(assets_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GeneratedAssetsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarModelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RasterTest.cpp
)
