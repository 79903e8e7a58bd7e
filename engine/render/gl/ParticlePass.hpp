#pragma once
// The simulated particles, drawn for each camera that sees their layer: each particle is a quad
// facing the camera, stretched along its flight into a streak when it moves fast (rain), one draw
// call per system. Drawn after the surfaces, blended, without writing depth.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/gl/FrameState.hpp"
#include "engine/render/gl/GlApi.hpp"

namespace engine {
class ParticleSystem;
}

namespace engine::gl {

class GpuCache;
class ParticleSimulation;
class ShaderProgram;

class ParticlePass {
 public:
  static constexpr float kStreakSeconds = 0.035f;  // seconds of flight a streak's length shows

  ParticlePass(const GlApi& gl, GpuCache& cache, const ShaderProgram& program, GLuint soft_dot);
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  void Draw(std::span<ParticleSystem* const> systems, const ParticleSimulation& simulation, const CameraView& view,
            DrawCounter& counter);

 private:
  struct Vertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
  };

  const GlApi& gl_;
  GpuCache& cache_;
  const ShaderProgram& program_;
  GLuint soft_dot_;
  GLint u_view_projection_ = -1;
  GLint u_main_ = -1;
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  std::size_t vertex_capacity_ = 0;  // bytes
  std::vector<Vertex> batch_;
};

}  // namespace engine::gl
