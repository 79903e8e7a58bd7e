#pragma once
// The scene's meshes, drawn once per camera. The renderers of the frame are gathered once; each
// camera then keeps those on the layers it sees and inside its view, and draws the opaque ones in
// instanced batches: every submesh drawn with the same model and the same pictures goes out in one
// call, whatever the tint of each copy (twenty cars of one class, painted twenty ways, cost one
// call per body part). See-through surfaces follow, one by one, farthest first.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/gl/FrameState.hpp"
#include "engine/render/gl/GlApi.hpp"

namespace engine {
class MeshRenderer;
class Scene;
}  // namespace engine

namespace engine::gl {

class GpuCache;
class ShaderProgram;
struct GpuMesh;

class MeshPass {
 public:
  static constexpr const char* kDecalTexture = "_DecTex";

  MeshPass(const GlApi& gl, GpuCache& cache, const ShaderProgram& program, GLuint white, GLuint clear);
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  // Gathers the frame's renderers from the scenes (uploading what is new or changed).
  void Collect(std::span<Scene* const> scenes);
  void Draw(const CameraView& view, const Lighting& lighting, DrawCounter& counter);

  std::size_t itemCount() const { return items_.size(); }

 private:
  struct Item {
    const GpuMesh* mesh;
    std::uint32_t index_start;
    std::uint32_t index_count;
    GLuint main;
    GLuint decal;
    Mat4 model;
    Color tint;
    Vec3 center;   // world
    float radius;  // world units
    int layer;
    bool transparent;
    bool unlit;
  };
  struct Visible {
    std::uint32_t item;
    float distance;  // to the camera, for the see-through order
  };

  void DrawBatch(const Item& first, std::size_t instance_offset, std::size_t count, DrawCounter& counter);

  struct Uniforms {
    GLint view = -1, projection = -1, main = -1, decal = -1, light_direction = -1, light_color = -1, ambient = -1,
          fog_color = -1, fog = -1, camera_position = -1, unlit = -1;
  };

  const GlApi& gl_;
  GpuCache& cache_;
  const ShaderProgram& program_;
  GLuint white_;
  GLuint clear_;
  Uniforms u_;
  GLuint instances_ = 0;
  std::size_t instance_capacity_ = 0;  // bytes
  std::vector<Item> items_;
  std::vector<Visible> visible_;
  std::vector<float> instance_data_;
  std::vector<MeshRenderer*> renderers_;
};

}  // namespace engine::gl
