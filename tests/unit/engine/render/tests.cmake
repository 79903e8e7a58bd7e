corvanta_add_test(engine_render_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RenderDataTest.cpp
)
