# Tests of the car store, the team livery records and the livery pictures kept on disk.
include_guard(GLOBAL)
corvanta_add_test(almacen_coches_test LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DatosCoches_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LibreasCoches_test.cpp)
