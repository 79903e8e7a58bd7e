corvanta_add_test(engine_ui_tests LABEL unit SOURCES
  ${CORVANTA_ALLOCATION_COUNTER}
  ${CMAKE_CURRENT_LIST_DIR}/EventSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineChartTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFieldTest.cpp
)
