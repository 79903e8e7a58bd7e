list(APPEND SCENES_SOURCES ${CMAKE_CURRENT_LIST_DIR}/EscenaJuego.cpp ${CMAKE_CURRENT_LIST_DIR}/CocheCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreparacionCarrera.cpp)
