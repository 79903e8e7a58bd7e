corvanta_add_test(sim_cli_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SimCliTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscritorSvgTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcesosTrabajoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimUiTest.cpp
  LIBS sim_cli)
