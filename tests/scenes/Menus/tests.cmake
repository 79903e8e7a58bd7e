# The menu screens: their kit, their flow through presses and their panels.
corvanta_add_test(escenas_menus_tests LABEL scene SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/KitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlujoEscenasTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuPrincipalTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DificultadCircuitosTest.cpp
)
