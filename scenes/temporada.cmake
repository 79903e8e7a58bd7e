# The championship's screens: race preparation, the advertisement scene, results, achievements and
# the trophy room, and how the house advertisements and the consent form look.
list(APPEND SCENES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EscenaPreviaPartida.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaIntermediaIntersticial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaResultadoPartida.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaLogros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscenaTrofeos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Publicidad/PresentadorAnuncios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Publicidad/FormularioConsentimiento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Publicidad/ConstruirOfertaVideo.cpp
)
