corvanta_add_test(sim_race_tests LABEL integration TIMEOUT 600
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SimRaceTest.cpp LIBS sim_cli)
