# The race-result screen's settlement and the achievements and trophies.
corvanta_add_test(logica_escenas_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ResultadoEtapaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogrosTest.cpp
)
