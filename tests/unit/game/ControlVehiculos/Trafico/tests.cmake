corvanta_add_test(control_vehiculos_trafico_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdelantamientoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RebufoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColisionTest.cpp
)
