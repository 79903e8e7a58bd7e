corvanta_add_test(engine_audio_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AllocationTest.cpp
  ${CORVANTA_ALLOCATION_COUNTER}
)
