/*
 * Draws a whole frame: it steps the particles, gathers the lighting, draws each camera's sky,
 * meshes and particles in depth order inside the letterboxed picture, then lays the interface over
 * everything. Creation loads the GL table first, since all later set-up calls through it, and then
 * makes the font atlas, the shader programs, the cache and the passes that refer to them. The
 * scene, camera and particle system lists are members refilled each frame, so their storage is
 * reused. The GL context must be current for creation, drawing, reading pixels and destruction.
 */
#include "engine/render/gl/GlRenderer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/platform/Letterbox.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/gl/FontLocator.hpp"
#include "engine/render/gl/GlyphAtlas.hpp"
#include "engine/render/gl/GpuCache.hpp"
#include "engine/render/gl/MeshPass.hpp"
#include "engine/render/gl/ParticlePass.hpp"
#include "engine/render/gl/ParticleSimulation.hpp"
#include "engine/render/gl/ShaderProgram.hpp"
#include "engine/render/gl/Shaders.hpp"
#include "engine/render/gl/UiPass.hpp"
#include "engine/ui/Navigation.hpp"
#include "engine/resources/Material.hpp"

namespace engine::gl {
namespace {

constexpr int kSoftDotSize = 32;  // pixels, the picture of a particle without a material
// The sun of a scene that has no Light: high overhead, a little from the side.
const Vec3 kDefaultSunDirection = glm::normalize(Vec3(-0.3f, -1.0f, -0.4f));
constexpr float kHorizonWhiteShare = 0.45f;  // how much paler than overhead the horizon is
constexpr float kGroundShade = 0.35f;        // how much darker than overhead the ground below is
// These are starting capacities, not limits: the lists grow past them if a scene holds more.
constexpr std::size_t kExpectedCameras = 8;
constexpr std::size_t kExpectedSystems = 64;

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Makes a white disc whose alpha fades from the centre to nothing at the rim, so a particle's
// colour can tint it freely.
std::shared_ptr<Texture> SoftDot() {
  auto texture = std::make_shared<Texture>();
  texture->name = "ParticulaSuave";
  texture->width = texture->height = kSoftDotSize;
  texture->rgba.resize(static_cast<std::size_t>(kSoftDotSize * kSoftDotSize * 4));
  for (int y = 0; y < kSoftDotSize; ++y) {
    for (int x = 0; x < kSoftDotSize; ++x) {
      // The half samples the texel's centre, which keeps the disc symmetric: x runs from −0.96875
      // to 0.96875.
      const float dx = (static_cast<float>(x) + 0.5f) / kSoftDotSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSoftDotSize * 2.0f - 1.0f;
      const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      std::uint8_t* texel = texture->rgba.data() + static_cast<std::size_t>((y * kSoftDotSize + x) * 4);
      texel[0] = texel[1] = texel[2] = 255;
      // The square root keeps the middle fuller than a straight fade. At x 24, y 16 the distance
      // is about 0.53 and the falloff 0.47, giving alpha 174 where a linear fade would give 119.
      texel[3] = static_cast<std::uint8_t>(std::lround(std::sqrt(falloff) * 255.0f));
    }
  }
  return texture;
}

// Gathers what the passes need of one camera. The view keeps a pointer to the camera, so it must
// not outlive it; the render loop builds a fresh one for each camera.
CameraView MakeView(const Camera& camera, float aspect) {
  CameraView v;
  v.camera = &camera;
  v.view = camera.ViewMatrix();
  v.projection = camera.ProjectionMatrix(aspect);
  v.view_projection = v.projection * v.view;
  const Transform& t = camera.transform();
  v.position = t.position();
  v.right = t.right();
  v.up = t.up();
  v.forward = t.forward();
  return v;
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  // The passes hold GL objects and refer to the cache: they go first, the cache last.
  ui_pass_.reset();
  particle_pass_.reset();
  mesh_pass_.reset();
  // The test skips the call when no array was made; after a failed load the delete entry itself
  // may be null.
  if (sky_vao_) gl_.DeleteVertexArrays(1, &sky_vao_);
  mesh_program_.reset();
  sky_program_.reset();
  particle_program_.reset();
  ui_program_.reset();
  cache_.reset();
}

// When set-up fails, the half-built renderer is destroyed on return, so the destructor has to cope
// with a stop at any stage.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->Init(error)) return nullptr;
  return renderer;
}

bool GlRenderer::Init(std::string& error) {
  std::string missing;
  if (!gl_.Load(missing)) {
    error = "the OpenGL context lacks OpenGL 3.3 functions: " + missing;
    return false;
  }
  // GL may return null for these strings, hence the question marks.
  const auto* name = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
  renderer_name_ = std::string(name ? name : "?") + ", OpenGL " + (version ? version : "?");

  std::string font_error;
  const auto font = FindSystemFont(font_error);
  if (!font) {
    error = font_error;
    return false;
  }
  atlas_ = GlyphAtlas::Open(*font, error);
  if (!atlas_) return false;

  mesh_program_ = std::make_unique<ShaderProgram>(gl_);
  sky_program_ = std::make_unique<ShaderProgram>(gl_);
  particle_program_ = std::make_unique<ShaderProgram>(gl_);
  ui_program_ = std::make_unique<ShaderProgram>(gl_);
  // The chain stops at the first program that fails to build, which leaves that program's message
  // in the error.
  if (!mesh_program_->Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, error) ||
      !sky_program_->Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
      !particle_program_->Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, error) ||
      !ui_program_->Build("ui", shaders::kUiVertex, shaders::kUiFragment, error))
    return false;
  sky_u_.inverse_view_projection = sky_program_->Uniform("u_inverse_view_projection");
  sky_u_.top = sky_program_->Uniform("u_top");
  sky_u_.horizon = sky_program_->Uniform("u_horizon");
  sky_u_.ground = sky_program_->Uniform("u_ground");
  sky_u_.sun_direction = sky_program_->Uniform("u_sun_direction");
  sky_u_.sun_color = sky_program_->Uniform("u_sun_color");
  // A core profile needs a vertex array bound for any draw, even the sky's, for which no vertex
  // attributes are set up here.
  gl_.GenVertexArrays(1, &sky_vao_);

  cache_ = std::make_unique<GpuCache>(gl_);
  white_ = Texture::Solid("Blanco", 1, 1, Color::White());
  clear_ = Texture::Solid("Transparente", 1, 1, Color::Clear());
  soft_dot_ = SoftDot();
  // White and clear come first because the steps below take their handles: white goes into the
  // soft dot's lookup and both go to the mesh pass.
  const GLuint white = cache_->Texture(white_, 0);
  const GLuint clear = cache_->Texture(clear_, 0);
  const GLuint soft_dot = cache_->Texture(soft_dot_, white);
  mesh_pass_ = std::make_unique<MeshPass>(gl_, *cache_, *mesh_program_, white, clear);
  particle_pass_ = std::make_unique<ParticlePass>(gl_, *cache_, *particle_program_, soft_dot);
  ui_pass_ = std::make_unique<UiPass>(gl_, *cache_, *ui_program_, *atlas_);
  particles_ = std::make_unique<ParticleSimulation>();

  // Straight (not premultiplied) alpha everywhere; the window's own alpha stays opaque.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Less-or-equal lets a surface pass at exactly the depth already stored, which a strict test
  // would reject.
  gl_.DepthFunc(GL_LEQUAL);
  // A frame lists at most two scenes, the active one and the persistent one.
  scenes_.reserve(2);
  cameras_.reserve(kExpectedCameras);
  systems_.reserve(kExpectedSystems);
  // GL keeps an error flag until it is read, so this one check catches a failure from any of the
  // set-up calls above.
  const GLenum status = gl_.GetError();
  if (status != GL_NO_ERROR) {
    error = "OpenGL reported error " + std::to_string(status) + " while the renderer was set up";
    return false;
  }
  return true;
}

// Only stores the size. With a zero or negative side, drawing is skipped and a screenshot comes
// back without pixels.
void GlRenderer::SetDrawableSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void GlRenderer::GatherLighting(const SceneEnvironment& environment) {
  const Light* sun = nullptr;
  // The active scene is listed first, so its light wins over one in the persistent scene.
  for (Scene* scene : scenes_) {
    if ((sun = scene->FindComponent<Light>())) break;
  }
  Lighting& l = lighting_;
  if (sun) {
    const Vec3 d = sun->direction();
    const float length = glm::length(d);
    // Normalised again, with a fallback for a zero vector, which cannot be divided by its length.
    l.light_direction = length > 0.0f ? d / length : kDefaultSunDirection;
    l.light_color = Rgb(sun->color) * std::max(sun->intensity, 0.0f);
  } else {
    l.light_direction = kDefaultSunDirection;
    l.light_color = Vec3(1.0f);
  }
  l.ambient = Rgb(environment.ambient_light);
  l.fog_color = Rgb(environment.fog_color);
  // The enum starts at 0 for linear fog, so adding 1 frees 0 to mean no fog: linear becomes 1 and
  // exponential squared becomes 3.
  const float mode = environment.fog ? static_cast<float>(static_cast<int>(environment.fog_mode) + 1) : 0.0f;
  l.fog = Vec4(mode, environment.fog_start_distance, environment.fog_end_distance, environment.fog_density);
}

void GlRenderer::DrawSky(const CameraView& view, const Material& sky, const Lighting& lighting, DrawCounter& counter) {
  // Each sky colour the material lacks is derived from the top one. A top channel of 0.2 gives 0.2
  // × 0.55 + 0.45 = 0.56 at the horizon and 0.2 × 0.35 = 0.07 on the ground.
  const Vec3 top = Rgb(sky.HasColor(kSkyTop) ? sky.GetColor(kSkyTop) : sky.color());
  const Vec3 horizon =
      sky.HasColor(kSkyHorizon) ? Rgb(sky.GetColor(kSkyHorizon)) : glm::mix(top, Vec3(1.0f), kHorizonWhiteShare);
  const Vec3 ground = sky.HasColor(kSkyGround) ? Rgb(sky.GetColor(kSkyGround)) : top * kGroundShade;
  // The sky is drawn around the camera's place only: the camera's position does not move it.
  Mat4 rotation_only = view.view;
  // Column 3 of a glm matrix holds the translation, so resetting it leaves only the rotation and
  // the mirror.
  rotation_only[3] = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  const Mat4 inverse = glm::inverse(view.projection * rotation_only);
  sky_program_->Use();
  gl_.UniformMatrix4fv(sky_u_.inverse_view_projection, 1, GL_FALSE, &inverse[0][0]);
  gl_.Uniform3f(sky_u_.top, top.x, top.y, top.z);
  gl_.Uniform3f(sky_u_.horizon, horizon.x, horizon.y, horizon.z);
  gl_.Uniform3f(sky_u_.ground, ground.x, ground.y, ground.z);
  gl_.Uniform3f(sky_u_.sun_direction, lighting.light_direction.x, lighting.light_direction.y,
                lighting.light_direction.z);
  gl_.Uniform3f(sky_u_.sun_color, lighting.light_color.x, lighting.light_color.y, lighting.light_color.z);
  // Without the depth test the sky covers the camera's whole rectangle, and the depth buffer stays
  // as cleared, so the meshes drawn next are not hidden by it.
  gl_.Disable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  gl_.BindVertexArray(sky_vao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  ++counter.calls;
  gl_.BindVertexArray(0);
  // Clearing depth obeys this mask; left off, the next camera's depth clear would do nothing.
  gl_.DepthMask(GL_TRUE);
}

void GlRenderer::Render(Engine& engine) {
  const auto started = std::chrono::steady_clock::now();
  scenes_.clear();
  if (Scene* active = engine.scenes().active()) scenes_.push_back(active);
  scenes_.push_back(&engine.scenes().persistent());

  systems_.clear();
  for (Scene* scene : scenes_) scene->FindComponents(systems_);
  // Stepped before the early return below, so effects keep advancing through frames that are not
  // drawn.
  particles_->Step(systems_, engine.time().delta());
  if (!frame_drawn_ || width_ <= 0 || height_ <= 0) return;

  DrawCounter counter;
  // Done before the interface draws its text, so a wipe does not fall in the middle of it.
  atlas_->WipeIfFull();
  static const SceneEnvironment kDefaults;
  const Scene* active = engine.scenes().active();
  // Ambient light, fog and sky come from the active scene alone; the persistent scene's settings
  // are not consulted.
  const SceneEnvironment& environment = active ? EnvironmentOf(*active) : kDefaults;
  GatherLighting(environment);

  // A clear is cut by the scissor rectangle, so it is off here to blacken the whole window,
  // including the bars around the picture.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.Viewport(0, 0, width_, height_);
  gl_.DepthMask(GL_TRUE);
  gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const platform::Letterbox box = platform::Letterbox::Fit(width_, height_);

  // By depth, then the active scene's before the surviving one's, each in creation order; an
  // insertion sort keeps that order and, unlike a library stable sort, needs no buffer.
  cameras_.clear();
  for (Scene* scene : scenes_) scene->FindComponents(cameras_);
  for (std::size_t i = 1; i < cameras_.size(); ++i) {
    Camera* camera = cameras_[i];
    std::size_t j = i;
    // The strict comparison keeps ties in order: depths 1, 0, 1 become 0, 1, 1 with the two 1s
    // unswapped.
    for (; j > 0 && cameras_[j - 1]->depth > camera->depth; --j) cameras_[j] = cameras_[j - 1];
    cameras_[j] = camera;
  }
  // Collected once per frame and shared by all the cameras.
  if (!cameras_.empty()) mesh_pass_->Collect(scenes_);

  gl_.Enable(GL_SCISSOR_TEST);
  // In a window 601 high, a box at y 50 and 500 high has its bottom at row 51.
  const int box_bottom = height_ - (box.y + box.height);  // GL counts rows from the bottom
  for (const Camera* camera : cameras_) {
    const ViewportRect& r = camera->rect;
    // The edges are clamped, not the size: x −0.25 with width 0.5 covers 0 to 0.25.
    const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
    const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
    const int px = box.x + static_cast<int>(std::lround(x0 * static_cast<float>(box.width)));
    const int py = box_bottom + static_cast<int>(std::lround(y0 * static_cast<float>(box.height)));
    // The size is the difference of two rounded edges, so neighbours meet without a gap or
    // overlap. In a box 1001 wide, two halves share the edge 501 and come out 501 and 500 wide.
    const int pw = box.x + static_cast<int>(std::lround(x1 * static_cast<float>(box.width))) - px;
    const int ph = box_bottom + static_cast<int>(std::lround(y1 * static_cast<float>(box.height))) - py;
    // Also keeps a zero height out of the aspect division below.
    if (pw <= 0 || ph <= 0) continue;
    gl_.Viewport(px, py, pw, ph);
    // The viewport does not limit a clear, so the scissor is what keeps this camera's clear off
    // the others' rectangles.
    gl_.Scissor(px, py, pw, ph);
    const CameraView view = MakeView(*camera, static_cast<float>(pw) / static_cast<float>(ph));
    const Color& background = camera->background_color;
    switch (camera->clear_flags) {
      case CameraClear::Skybox:
        if (environment.skybox) {
          // Colour needs no clear here, since the sky paints over the whole rectangle.
          gl_.Clear(GL_DEPTH_BUFFER_BIT);
          DrawSky(view, *environment.skybox, lighting_, counter);
        } else {
          gl_.ClearColor(background.r, background.g, background.b, 1.0f);
          gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        break;
      case CameraClear::SolidColor:
        gl_.ClearColor(background.r, background.g, background.b, 1.0f);
        gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::DepthOnly:
        // Keeps the picture of the cameras before it but forgets their depths, so this camera's
        // objects go over them however far away they are.
        gl_.Clear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::Nothing:
        // The earlier depths stay too, so what earlier cameras drew can still hide this camera's
        // objects.
        break;
    }
    mesh_pass_->Draw(view, lighting_, counter);
    // Particles come after the meshes so that they blend over the colours already there.
    particle_pass_->Draw(systems_, *particles_, view, counter);
  }
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.Viewport(0, 0, width_, height_);
  // The interface is drawn once over the full window, after the cameras, and runs on the unscaled
  // clock.
  ui_pass_->Draw(scenes_, box, width_, height_, engine.time().unscaledNow(), engine.navigation().hovered_id(),
                 engine.navigation().focused_id(), counter);

  cache_->EndFrame();
  // Frames that returned early leave these figures at the last drawn frame's. The time covers the
  // particle step as well, but not the GPU's own work.
  stats_.draw_calls = counter.calls;
  stats_.uploads = cache_->uploadsLastFrame();
  stats_.mesh_items = mesh_pass_->itemCount();
  stats_.cpu_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Reads the back buffer, so it must run after drawing and before the window swaps, when that
// buffer's contents become undefined.
Texture GlRenderer::ReadPixels() const {
  Texture shot;
  shot.name = "Captura";
  if (width_ <= 0 || height_ <= 0) return shot;
  shot.width = width_;
  shot.height = height_;
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(height_));
  gl_.ReadBuffer(GL_BACK);
  // Alignment 1 packs the rows without padding, matching the row size used for the buffer and the
  // copy.
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  shot.rgba.resize(bottom_up.size());
  for (int y = 0; y < height_; ++y) {
    // GL returns the bottom row first, so the rows are reversed: in a picture 3 high, row 0 comes
    // from row 2.
    const std::uint8_t* src = bottom_up.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
    std::copy(src, src + row, shot.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  }
  // Alpha is every fourth byte from index 3; setting it makes the picture opaque whatever the
  // buffer held.
  for (std::size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
  return shot;
}

}  // namespace engine::gl
