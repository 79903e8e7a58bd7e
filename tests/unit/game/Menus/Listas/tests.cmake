corvanta_add_test(menus_listas_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CamarasTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesplazamientoListaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListadosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MinimapaSonidoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VelocidadCarreraTest.cpp
)
corvanta_add_test(menus_listas_escena_tests LABEL scene SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MenuPausaTest.cpp
  ${CORVANTA_ALLOCATION_COUNTER}
)
