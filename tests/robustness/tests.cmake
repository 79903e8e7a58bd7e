# The game as a hostile or unlucky player meets it: kills at random moments of races and of the
# store's recovery, damaged career files, bad values in every stored key, random command lines.
# The kills, the damaged files and the command lines run the real corvanta-sim.
corvanta_add_test(robustez_tests LABEL robustness TIMEOUT 900 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ProcesoSimulador.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RevisionAlmacen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MuertesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlmacenesDanadosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValoresDanadosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineasComandoTest.cpp
  LIBS sim_cli SQLite::SQLite3
)
# Trials are counted for the build: all of them where it is optimised, a share under the
# sanitizers.
if(CORVANTA_SANITIZE)
  set(robustez_optimizada 0)
else()
  set(robustez_optimizada "$<NOT:$<CONFIG:Debug>>")
endif()
target_compile_definitions(robustez_tests PRIVATE CORVANTA_SIM_PROGRAM="$<TARGET_FILE:corvanta-sim>"
                           CORVANTA_OPTIMISED_BUILD=${robustez_optimizada})
target_include_directories(robustez_tests SYSTEM PRIVATE ${NLOHMANN_INCLUDE_DIR})
add_dependencies(robustez_tests corvanta-sim)
