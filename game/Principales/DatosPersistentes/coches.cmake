# The car store, the team livery records and their start-up component, and the livery pictures
# kept in the data folder.
include_guard(GLOBAL)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DatosCoches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Coche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatosInicializador.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../LogicaEscenas/EdicionCoches/TextureManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../LogicaEscenas/EdicionCoches/VariablesGlobalesTexturasCargadas.cpp
)
