# The sponsors screen: its six slots and its offers panel.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorSlotPatrocinadores.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestionadorOfertasDisponiblesPatrocinadores.cpp
)
