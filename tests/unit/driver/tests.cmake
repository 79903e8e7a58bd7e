corvanta_add_test(driver_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ButtonPressTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreparacionCarreraTest.cpp
)
