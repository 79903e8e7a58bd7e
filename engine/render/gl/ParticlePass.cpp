/*
 * Expands simulated particles into camera-facing quads on the CPU and draws them with one call per
 * system. The constructor fixes the vertex layout and fills the index buffer once; Draw then looks
 * up each system's particles, rebuilds batch_ for them and uploads it before drawing. The
 * simulation is only read, so it must have been stepped beforehand, and a system it does not know
 * is skipped. GL state is set when the first drawable system turns up and put back at the end.
 */
#include "engine/render/gl/ParticlePass.hpp"

#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/gl/QuadIndices.hpp"
#include "engine/render/gl/GpuCache.hpp"
#include "engine/render/gl/ParticleSimulation.hpp"
#include "engine/render/gl/ShaderProgram.hpp"

namespace engine::gl {
namespace {

// The index buffer is sized by this, so no batch may hold more quads; Draw stops filling at the
// same number.
constexpr std::size_t kMaxQuads = ParticleSimulation::kMaxParticlesPerSystem;
constexpr float kStillSpeed = 0.05f;  // units per second below which a particle just faces the camera

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

ParticlePass::ParticlePass(const GlApi& gl, GpuCache& cache, const ShaderProgram& program, GLuint soft_dot)
    : gl_(gl), cache_(cache), program_(program), soft_dot_(soft_dot) {
  u_view_projection_ = program_.Uniform("u_view_projection");
  u_main_ = program_.Uniform("u_main");
  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vertices_);
  gl_.GenBuffers(1, &indices_);
  // The vertex array remembers the element buffer bound while it is current. It must be bound
  // before the upload, and Draw can then bind the vertex array alone.
  gl_.BindVertexArray(vao_);
  UploadQuadIndices(gl_, indices_, kMaxQuads);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
  // A vertex is nine floats, 36 bytes: position at 0, texture coordinates at 12, colour at 20. The
  // pointers survive later BufferData calls, which renew the store under the same buffer name.
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(3 * sizeof(float)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(5 * sizeof(float)));
  gl_.BindVertexArray(0);
  batch_.reserve(kMaxQuads * 4);
}

ParticlePass::~ParticlePass() {
  gl_.DeleteVertexArrays(1, &vao_);
  gl_.DeleteBuffers(1, &vertices_);
  gl_.DeleteBuffers(1, &indices_);
}

void ParticlePass::Draw(std::span<ParticleSystem* const> systems, const ParticleSimulation& simulation,
                        const CameraView& view, DrawCounter& counter) {
  bool prepared = false;
  for (ParticleSystem* system : systems) {
    if (!view.camera->SeesLayer(system->object().layer())) continue;
    const ParticleSimulation::Emitter* emitter = simulation.Find(*system);
    if (!emitter || emitter->particles.empty()) continue;
    // Shared state is set once, and not at all when no system has anything to show.
    if (!prepared) {
      prepared = true;
      program_.Use();
      gl_.UniformMatrix4fv(u_view_projection_, 1, GL_FALSE, &view.view_projection[0][0]);
      gl_.Uniform1i(u_main_, 0);
      gl_.BindVertexArray(vao_);
      gl_.Enable(GL_DEPTH_TEST);
      // Surfaces in front still hide particles, but the transparent edges of one quad do not cut
      // holes in the next.
      gl_.DepthMask(GL_FALSE);
      gl_.Enable(GL_BLEND);
    }
    Color tint = system->start_color;
    GLuint texture = soft_dot_;
    if (system->material) {
      const Color m = system->material->color();
      tint = Color(tint.r * m.r, tint.g * m.g, tint.b * m.b, tint.a * m.a);
      texture = cache_.Texture(system->material->mainTexture(), soft_dot_);
    }
    const float half_width = system->start_size * 0.5f;
    batch_.clear();
    for (const Particle& p : emitter->particles) {
      if (batch_.size() >= kMaxQuads * 4) break;
      const float speed = glm::length(p.velocity);
      // A slow particle keeps these defaults: a square along the camera's own up and right.
      Vec3 along = view.up;
      float length = system->start_size;
      Vec3 side = view.right;
      if (speed > kStillSpeed) {
        along = p.velocity / speed;
        const Vec3 to_camera = view.position - p.position;
        // This is perpendicular to both the flight and the line to the camera, so the quad turns
        // about its flight path to show its broad side.
        const Vec3 across = glm::cross(along, to_camera);
        const float across_length = glm::length(across);
        // Seen end-on, a streak shrinks to its width facing the camera.
        side = across_length > 1e-4f ? across / across_length : view.right;
        // With a start size of 0.1 and a speed of 20, the streak is 0.1 + 20 * 0.035 = 0.8 long,
        // centred on the particle.
        length += speed * kStreakSeconds;
      }
      const Vec3 a = along * (length * 0.5f);
      const Vec3 s = side * half_width;
      // The division is sound because Emit gives no particle a lifetime below 0.01.
      const float alpha = tint.a * ParticleSimulation::Fade(p.age / p.lifetime);
      // c0 and c1 are the trailing corners, c2 and c3 the leading ones. The order must fit the
      // index pattern 0 1 2, 2 1 3, or the quad folds over itself.
      const Vec3 c0 = p.position - a - s, c1 = p.position - a + s, c2 = p.position + a - s, c3 = p.position + a + s;
      batch_.push_back({c0.x, c0.y, c0.z, 0.0f, 0.0f, tint.r, tint.g, tint.b, alpha});
      batch_.push_back({c1.x, c1.y, c1.z, 1.0f, 0.0f, tint.r, tint.g, tint.b, alpha});
      batch_.push_back({c2.x, c2.y, c2.z, 0.0f, 1.0f, tint.r, tint.g, tint.b, alpha});
      batch_.push_back({c3.x, c3.y, c3.z, 1.0f, 1.0f, tint.r, tint.g, tint.b, alpha});
    }
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
    const std::size_t bytes = batch_.size() * sizeof(Vertex);
    if (bytes > vertex_capacity_) vertex_capacity_ = std::max(bytes, vertex_capacity_ * 2);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex_capacity_), nullptr, GL_STREAM_DRAW);
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch_.data());
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    // Four vertices become six indices: 10 particles make 40 vertices and 60 indices.
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    ++counter.calls;
  }
  if (prepared) {
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    gl_.BindVertexArray(0);
  }
}

}  // namespace engine::gl
