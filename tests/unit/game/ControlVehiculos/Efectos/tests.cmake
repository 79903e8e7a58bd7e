# The car's looks and sound: body sway and dirt drift, wheels, engine note, minimap markers, the
# show cars' bodies and the turntable.
corvanta_add_test(control_vehiculos_efectos_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CarroceriaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RuedasSonidoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscaparateTest.cpp
  ${CORVANTA_ALLOCATION_COUNTER}
)
