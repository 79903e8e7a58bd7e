/*
 * Builds and uploads the index list that lets batches of four-vertex quads be drawn as triangles.
 */
#include "engine/render/gl/QuadIndices.hpp"

#include <vector>

namespace engine::gl {

void UploadQuadIndices(const GlApi& gl, GLuint index_buffer, std::uint32_t quads) {
  std::vector<std::uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(quads) * 6);
  for (std::uint32_t q = 0; q < quads; ++q) {
    const std::uint32_t b = q * 4;
    // The two triangles share the diagonal b + 1 to b + 2: quad 2 gives 8, 9, 10 and 10, 9, 11.
    indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
  }
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine::gl
