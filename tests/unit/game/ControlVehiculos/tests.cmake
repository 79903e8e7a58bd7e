corvanta_add_test(control_vehiculos_carrera_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ControlCocheTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicadorProgresoCambioRuedasTest.cpp
)
