# The computer cars' pit strategy and the race's engine failures.
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/EstrategiaIA.cpp)
