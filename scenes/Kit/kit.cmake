# The menu look and the building kit of every screen.
list(APPEND SCENES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PantallaMenu.cpp
)
