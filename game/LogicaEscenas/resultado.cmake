# The race-result screen, where a championship race is settled.
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/LogicaEscenaResultadoEtapa.cpp)
