corvanta_add_test(escenas_carrera_tests LABEL scene SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ContadorMemoria.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarreraTest.cpp
)
