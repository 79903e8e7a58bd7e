# The race weather, the race preparation's forecast and the lighting of scenes without weather.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClimaCarrera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClimaCarreraPrevia.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfiguracionRenderSetting.cpp
)
