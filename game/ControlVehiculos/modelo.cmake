# The car performance model (target speed, base speed, catch-up term, setup) and the tyres and
# fuel of a race.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AjustesCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DepositoGasolina.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModificadorVelocidadVehiculos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Neumaticos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendimientoCoche.cpp
)
