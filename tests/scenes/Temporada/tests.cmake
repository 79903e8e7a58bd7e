# The championship's screens as a player goes through them.
corvanta_add_test(escenas_temporada_tests LABEL scene SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PreviaPartidaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultadoPartidaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EntrenamientoTest.cpp
)
