corvanta_add_test(engine_physics_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GeometryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaycastTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AllocationTest.cpp
  ${CORVANTA_ALLOCATION_COUNTER}
)
