corvanta_add_test(estrategia_ia_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EstrategiaIATest.cpp
)
