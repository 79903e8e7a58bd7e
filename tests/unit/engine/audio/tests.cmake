corvanta_add_test(engine_audio_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioSourceTest.cpp
)
# Its own executable: it replaces the global operator new to count allocations.
corvanta_add_test(engine_audio_alloc_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AllocationTest.cpp ${CORVANTA_ALLOCATION_COUNTER}
)
