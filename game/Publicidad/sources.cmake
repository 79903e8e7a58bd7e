# Advertising and consent: the interstitial between races, the rewarded video and its rewards, the
# consent request and the game's own advertisement cards.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnunciosPropios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaIntermediaIntersticial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionGDPR.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorRecompensaVideo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReceptorAdVideo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecompensasVideo.cpp
)
