corvanta_add_test(clima_carrera_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClimaCarreraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClimaCarreraPreviaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfiguracionRenderSettingTest.cpp
)
