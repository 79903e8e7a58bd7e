# The garage and team screens.
list(APPEND SCENES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EscenaDesarrolloCoche.cpp
)
