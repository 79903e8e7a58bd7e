corvanta_add_test(principales_carrera_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CronometroTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorSalidaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameLogicTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GrabadorInformeCarreraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstanciadorPlayersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CargarEscenaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecompensaPotenciaTest.cpp
)
