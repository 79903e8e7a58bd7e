corvanta_add_test(control_vehiculos_modelo_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModificadorVelocidadVehiculosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendimientoCocheTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NeumaticosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DepositoGasolinaTest.cpp
)
