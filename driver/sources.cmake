list(APPEND DRIVER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ButtonPress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestorEquipo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoliticaUsuario.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreparacionCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Widgets.cpp
)
