list(APPEND SCENES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ConstruirPista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaCreadorPista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrazadoPista.cpp
)
