corvanta_add_test(sim_race_tests LABEL integration TIMEOUT 600 SOURCES
  ${CORVANTA_ALLOCATION_COUNTER}
  ${CMAKE_CURRENT_LIST_DIR}/SimRaceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimBatchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimMemoriaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimPresentacionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoldenRaceTest.cpp
  LIBS sim_cli)
target_compile_definitions(sim_race_tests PRIVATE CORVANTA_GOLDEN_DIR="${PROJECT_SOURCE_DIR}/tests/golden")
# Whole seasons through the screens, one class a case so they run side by side.
corvanta_add_test(sim_season_tests LABEL integration TIMEOUT 900 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SimSeasonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimSeasonGestorTest.cpp
  LIBS sim_cli)
if(CORVANTA_SANITIZE)
  target_compile_definitions(sim_season_tests PRIVATE CORVANTA_TEMPORADA_CORTA)
endif()
