#pragma once
// The window's renderer (OpenGL 3.3 core). Each drawn frame: the enabled cameras of the active and
// the surviving scene in depth order, each in its viewport inside the 16:9 picture (a full-screen
// perspective view, an orthographic minimap in its corner), clearing to the sky, its colour or
// not at all; the meshes it sees, lit by the scene's sun ("Luz") and ambient colour and faded into
// its fog; the particles; then every canvas on top. The scene's sun is its first enabled Light; a
// scene without one is lit by a sun high overhead.
//
// A sky material is painted as a gradient of three of its colours: "_SkyTint" overhead (else its
// "_Color"), "_HorizonColor" at the horizon and "_GroundColor" below it (each worked out from the
// one overhead when the material lacks it), with a glow where the sun stands.
//
// The program runs several game frames per drawn frame when the race is sped up: the frames that
// are not shown only move the particles on (SetFrameDrawn).

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/render/gl/FrameState.hpp"
#include "engine/render/gl/GlApi.hpp"
#include "engine/resources/Texture.hpp"

namespace engine {
class Camera;
class Material;
class ParticleSystem;
class Scene;
struct SceneEnvironment;
}  // namespace engine

namespace engine::gl {

class GlyphAtlas;
class GpuCache;
class MeshPass;
class ParticlePass;
class ParticleSimulation;
class ShaderProgram;
class UiPass;

class GlRenderer final : public Renderer {
 public:
  static constexpr const char* kSkyTop = "_SkyTint";
  static constexpr const char* kSkyHorizon = "_HorizonColor";
  static constexpr const char* kSkyGround = "_GroundColor";

  struct FrameStats {
    int draw_calls = 0;
    int uploads = 0;             // textures and meshes sent to the GPU
    std::size_t mesh_items = 0;  // submeshes gathered (before culling)
    double cpu_ms = 0.0;         // milliseconds the renderer spent on the CPU, drawing included
  };

  // Builds the renderer on the current GL context (the window's). Null, with the reason in
  // `error`, when the context lacks an OpenGL 3.3 function, a shader does not build, or no font
  // is found.
  static std::unique_ptr<GlRenderer> Create(std::string& error);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(Engine& engine) override;

  // The window's drawable size in pixels; set before each drawn frame.
  void SetDrawableSize(int width, int height);
  // Whether the coming game frames are shown. One that is not only moves the particles on.
  void SetFrameDrawn(bool drawn) { frame_drawn_ = drawn; }
  int DrawCallsLastFrame() const { return stats_.draw_calls; }
  const FrameStats& LastFrameStats() const { return stats_; }
  // The last drawn picture, rows top to bottom; call it before the window presents the frame.
  Texture ReadPixels() const;
  const std::string& rendererName() const { return renderer_name_; }

 private:
  GlRenderer();
  bool Init(std::string& error);
  void DrawSky(const CameraView& view, const Material& sky, const Lighting& lighting, DrawCounter& counter);
  void GatherLighting(const SceneEnvironment& environment);

  GlApi gl_;
  std::unique_ptr<GpuCache> cache_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<ShaderProgram> mesh_program_, sky_program_, particle_program_, ui_program_;
  std::unique_ptr<MeshPass> mesh_pass_;
  std::unique_ptr<ParticlePass> particle_pass_;
  std::unique_ptr<UiPass> ui_pass_;
  std::unique_ptr<ParticleSimulation> particles_;
  std::shared_ptr<Texture> white_, clear_, soft_dot_;
  GLuint sky_vao_ = 0;
  struct SkyUniforms {
    GLint inverse_view_projection = -1, top = -1, horizon = -1, ground = -1, sun_direction = -1, sun_color = -1;
  } sky_u_;

  int width_ = 0, height_ = 0;
  bool frame_drawn_ = true;
  FrameStats stats_;
  Lighting lighting_;
  std::string renderer_name_;
  std::vector<Scene*> scenes_;
  std::vector<Camera*> cameras_;
  std::vector<ParticleSystem*> systems_;
};

}  // namespace engine::gl
