# The window's renderer: OpenGL 3.3 core through our own loader, text through SDL_ttf and
# fontconfig. Linked only by the windowed program.
list(APPEND ENGINE_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FontLocator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlApi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlyphAtlas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GpuCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeshPass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticlePass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleSimulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuadIndices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShaderProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiPass.cpp
)
