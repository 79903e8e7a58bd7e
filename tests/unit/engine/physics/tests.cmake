corvanta_add_test(engine_physics_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GeometryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaycastTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerTest.cpp
)
# Its own executable: it replaces the global operator new to count allocations.
corvanta_add_test(engine_physics_alloc_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AllocationTest.cpp ${CORVANTA_ALLOCATION_COUNTER}
)
