# The start-up state gets a program of its own, so no other test has applied a language before it.
corvanta_add_test(textos_juego_idioma_inicial_test LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextosIdiomaInicial_test.cpp)
corvanta_add_test(textos_juego_test LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextoJuego_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TextoTutoriales_test.cpp)
