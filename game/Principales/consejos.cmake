# The main menu's welcome tip.
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/GestionadorConsejosMenuPrincipal.cpp)
