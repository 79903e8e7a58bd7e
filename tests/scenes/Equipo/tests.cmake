# The garage and team screens through their buttons: the garage, the drivers, the headquarters and
# the sponsors.
corvanta_add_test(escenas_equipo_tests LABEL scene SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GarajeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelLibreaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PilotosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SedeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatrocinadoresTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestorEquipoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelesSueltosTest.cpp
)
