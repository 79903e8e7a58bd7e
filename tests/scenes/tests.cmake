corvanta_add_test(escenas_carrera_tests LABEL scene SOURCES
  ${CORVANTA_ALLOCATION_COUNTER}
  ${CMAKE_CURRENT_LIST_DIR}/CarreraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarreraModeloTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParadaUsuarioTest.cpp
)
# The sixteen ENDURANCE races, one test case each so they run side by side.
corvanta_add_test(campeonato_resistencia_tests LABEL scene TIMEOUT 300 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CampeonatoResistenciaTest.cpp
)
# The cars and the track as the player sees them.
corvanta_add_test(coches_pista_tests LABEL scene SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CochesPistaTest.cpp
)
