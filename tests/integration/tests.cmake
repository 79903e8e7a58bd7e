corvanta_add_test(sim_race_tests LABEL integration TIMEOUT 600
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SimRaceTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SimPresentacionTest.cpp LIBS sim_cli)
# Counts every heap allocation of its program: a test of its own.
corvanta_add_test(sim_memoria_tests LABEL integration SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SimMemoriaTest.cpp ${CORVANTA_ALLOCATION_COUNTER} LIBS sim_cli)
