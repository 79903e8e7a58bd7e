# The window's layers. Their logic (text layout, letterbox, keys, links, mixer, particles, the
# windowed loop's pace) needs no display; the render tests start an Xvfb of their own.
if(TARGET engine_window)
  corvanta_add_test(window_logic_tests LABEL unit SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioMixerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticleSimulationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlatformInputTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SystemServicesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextLayoutTest.cpp
    LIBS engine_window SDL2::SDL2
  )
  target_include_directories(window_logic_tests PRIVATE ${PROJECT_SOURCE_DIR}/apps)

  corvanta_add_test(render_tests LABEL render SOURCES
    ${CORVANTA_ALLOCATION_COUNTER}
    ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XvfbDisplay.cpp
    LIBS engine_window SDL2::SDL2
  )
  # Wall-clock budgets hold in the optimised build only, never in a Debug or sanitizer build.
  if(CORVANTA_SANITIZE)
    set(optimised_build 0)
  else()
    set(optimised_build "$<NOT:$<CONFIG:Debug>>")
  endif()
  target_compile_definitions(render_tests PRIVATE CORVANTA_PROGRAM="$<TARGET_FILE:corvanta>"
                             CORVANTA_OPTIMISED_BUILD=${optimised_build})
  add_dependencies(render_tests corvanta)
endif()
