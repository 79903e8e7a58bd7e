# The race HUD, its warnings and the performance bars' layout.
list(APPEND SCENES_SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConstruirHudCarrera.cpp)
