# Tests of the general, statistics, driver and sponsor stores and of the per-car driver component.
include_guard(GLOBAL)
corvanta_add_test(almacenes_carrera_test LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrimeraPartida_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DatosGenerales_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DatosEstadisticos_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DatosPilotos_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DatosPatrocinadores_test.cpp)
