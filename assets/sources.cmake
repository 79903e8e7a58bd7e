# Art and sound generated from code: the painter, the fonts, the mesh builder, the synthesiser
# and the makers registered under every asset path.
set(CORVANTA_ASSET_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Noise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeshBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarShape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarMeshes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarTextures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackMeshes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackTextures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudTextures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTextures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeamTextures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrophyTextures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GeneratedAssets.cpp
)
# Every scene that loads pictures or sounds runs these generators, in tests too: they are built
# optimised in every configuration (a Debug build would take seconds per race scene otherwise).
set_source_files_properties(${CORVANTA_ASSET_SOURCES} PROPERTIES COMPILE_OPTIONS "-O2")
list(APPEND SCENES_SOURCES ${CORVANTA_ASSET_SOURCES})
