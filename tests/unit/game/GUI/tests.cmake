corvanta_add_test(gui_carrera_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ControlCocheUsuarioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GUICarreraTextosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GUICarreraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MensajesCarreraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvisosCentralesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BarrasEstadoCocheTest.cpp
)
corvanta_add_test(gui_carrera_escena_tests LABEL scene SOURCES
  ${CORVANTA_ALLOCATION_COUNTER}
  ${CMAKE_CURRENT_LIST_DIR}/HudEscenaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudMemoriaTest.cpp
)
