# Game sources: each folder adds its own fragment.
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Utilidades/Version.cpp)
foreach(fragment
    TextosJuego/sources.cmake
    Principales/DatosPersistentes/sources.cmake
    ControlVehiculos/pista.cmake
    ControlVehiculos/carrera.cmake
    ControlVehiculos/modelo.cmake
    ControlVehiculos/trafico.cmake
    ControlVehiculos/estrategia.cmake
    ControlVehiculos/efectos.cmake
    Principales/clima.cmake
    CreadorEntorno/sources.cmake
    Principales/sources.cmake
    Utilidades/sources.cmake
    GUI/sources.cmake
    Menus/listas.cmake
    Menus/estrategia.cmake
    Principales/vistas.cmake
    TextosJuego/TextoEscenas/sources.cmake
    GUI/dinero.cmake
    Principales/consejos.cmake
    LogicaEscenas/menus.cmake
    Menus/menus.cmake
    TextosJuego/TextoEscenas/menus.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/${fragment})
endforeach()
