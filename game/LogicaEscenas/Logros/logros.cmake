# Achievements and trophies: the rules, their announcements, the achievements scene and the
# trophy room.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GestionLogrosDesbloqueados.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorMensajesLogros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorTrofeosCampeonatoGanado.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorTrofeosConseguidos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComprobadorLogrosDesbloqueados.cpp
)
