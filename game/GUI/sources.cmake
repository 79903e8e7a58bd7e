# The race interface: the user's controls, the race HUD, its warnings and banner, the
# performance bars.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/IluminacionPeriodicaGUITexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlCocheUsuario.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GUICarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MensajesCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EfectoMensajesCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MensajeCentralInformacion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorHUDPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BarrasEstadoCoche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlVelocidadCarrera.cpp
)
