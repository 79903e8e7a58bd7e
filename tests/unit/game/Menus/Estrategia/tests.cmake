corvanta_add_test(menus_estrategia_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MenuEstrategiaNeumaticosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuEstrategiaConduccionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuAjustesCocheTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuEstadoCocheTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoEscenasTest.cpp
)
