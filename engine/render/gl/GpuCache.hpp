#pragma once
// The GPU copies of the scene's pictures and models. Each is uploaded the first time it is drawn
// and again only when its `version` changes (a livery repainted, a road rebuilt); copies of
// assets nobody holds any more are freed every few seconds. Keyed by the asset itself, so the
// lookup of a frame costs a hash probe and no allocation.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/gl/GlApi.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Texture.hpp"

namespace engine::gl {

// Attribute slots of the mesh program (see Shaders.hpp).
inline constexpr GLuint kAttribPosition = 0;
inline constexpr GLuint kAttribNormal = 1;
inline constexpr GLuint kAttribUv = 2;
inline constexpr GLuint kAttribColor = 3;
inline constexpr GLuint kAttribModel = 4;  // four columns: 4..7
inline constexpr GLuint kAttribTint = 8;

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  std::size_t index_count = 0;
  std::vector<SubMesh> submeshes;  // the ranges at upload, one per material slot
  Vec3 center{0.0f};               // of the box around the positions, local space
  float radius = 0.0f;             // of the sphere around that box, local units
  bool valid = false;              // false: the mesh breaks its own rules and is not drawn
};

class GpuCache {
 public:
  static constexpr int kSweepEveryFrames = 300;  // drawn frames between two sweeps of dead assets

  explicit GpuCache(const GlApi& gl);
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // The texture's GL name; `fallback` for none or an empty picture.
  GLuint Texture(const std::shared_ptr<engine::Texture>& texture, GLuint fallback);
  // The uploaded mesh; null for none.
  const GpuMesh* Mesh(const std::shared_ptr<engine::Mesh>& mesh);

  // Once a drawn frame: frees what belongs to assets that are gone.
  void EndFrame();

  int uploadsLastFrame() const { return uploads_last_frame_; }
  std::size_t textureCount() const { return textures_.size(); }
  std::size_t meshCount() const { return meshes_.size(); }

 private:
  struct TextureEntry {
    std::weak_ptr<engine::Texture> owner;
    GLuint id = 0;
    std::uint32_t version = 0;
  };
  struct MeshEntry {
    std::weak_ptr<engine::Mesh> owner;
    std::uint32_t version = 0;
    GpuMesh gpu;
  };

  void Upload(const engine::Texture& texture, TextureEntry& entry);
  void Upload(const engine::Mesh& mesh, MeshEntry& entry);
  void Release(MeshEntry& entry);

  const GlApi& gl_;
  std::unordered_map<const engine::Texture*, TextureEntry> textures_;
  std::unordered_map<const engine::Mesh*, MeshEntry> meshes_;
  std::vector<float> staging_;
  int frames_since_sweep_ = 0;
  int uploads_ = 0;
  int uploads_last_frame_ = 0;
};

}  // namespace engine::gl
