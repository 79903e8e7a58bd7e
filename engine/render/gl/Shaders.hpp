#pragma once
// The GLSL 3.30 sources of the renderer's programs.

namespace engine::gl::shaders {

// Surfaces: instanced meshes with the material's tint, main picture and decal, one sun, ambient
// light and fog. Attributes: 0 position, 1 normal, 2 uv, 3 vertex colour; per instance 4–7 the
// model matrix, 8 the tint.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// The sky: a full-screen triangle shaded by the view direction (top, horizon and ground colours)
// with a glow where the sun is.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// Particles: world-space quads built on the CPU. Attributes: 0 position, 1 uv, 2 colour.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

// Widgets: window-pixel quads. Attributes: 0 position, 1 uv, 2 colour, 3 kind (0 flat, 1 the
// sprite picture, 2 the glyph atlas's coverage).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::gl::shaders
