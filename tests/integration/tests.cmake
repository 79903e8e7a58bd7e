corvanta_add_test(sim_race_tests LABEL integration TIMEOUT 600 SOURCES
  ${CORVANTA_ALLOCATION_COUNTER}
  ${CMAKE_CURRENT_LIST_DIR}/SimRaceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimBatchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimMemoriaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoldenRaceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimPresentacionTest.cpp
  LIBS sim_cli)
target_compile_definitions(sim_race_tests PRIVATE CORVANTA_GOLDEN_DIR="${PROJECT_SOURCE_DIR}/tests/golden")
