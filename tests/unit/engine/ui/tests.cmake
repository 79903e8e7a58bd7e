corvanta_add_test(engine_ui_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFieldTest.cpp
)
