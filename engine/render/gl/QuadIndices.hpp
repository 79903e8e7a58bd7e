#pragma once
// Batches of quads (widgets, glyphs, rain streaks) share one index pattern: two triangles per four
// vertices. This fills an element buffer with it once, at start-up.

#include <cstdint>

#include "engine/render/gl/GlApi.hpp"

namespace engine::gl {

// Binds index_buffer to the bound vertex array and uploads the indices of `quads` quads.
void UploadQuadIndices(const GlApi& gl, GLuint index_buffer, std::uint32_t quads);

}  // namespace engine::gl
