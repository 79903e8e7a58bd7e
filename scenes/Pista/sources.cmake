list(APPEND SCENES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ConstruirPista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DecoradoPista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SemaforoPortico.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaCreadorPista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrazadoPista.cpp
)
