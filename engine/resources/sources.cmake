list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Material.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Texture.cpp
  # The picture codec belongs to the platform folder, which has no fragment of its own yet.
  ${CMAKE_CURRENT_LIST_DIR}/../platform/ImageCodec.cpp
)
