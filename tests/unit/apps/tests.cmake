corvanta_add_test(sim_cli_tests LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/SimCliTest.cpp LIBS sim_cli)
