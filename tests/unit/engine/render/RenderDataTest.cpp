// What the window's renderer will draw: cameras and their projections, the sun, the scene's
// lighting, renderers and particle effects. Headless nothing is drawn, but the data must hold.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "tests/support/Harness.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class RenderData : public ::testing::Test {
 protected:
  RenderData() : h_(testing_support::Harness::Options{.install_game = false}) {
    h_.engine().scenes().Register("Vista", [](engine::Scene&) {});
    h_.Load("Vista");
  }
  engine::Object& Create(const char* name) { return h_.scene().CreateObject(name); }

  testing_support::Harness h_;
};

TEST_F(RenderData, PerspectiveCameraMapsWhatItLooksAtToTheViewportCentre) {
  engine::Object& o = Create("CamaraExterior");
  auto& cam = o.AddComponent<engine::Camera>();
  o.transform().SetPosition({5.0f, 2.0f, -3.0f});
  o.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // looks along +X
  constexpr float kAspect = 16.0f / 9.0f;

  // The point lies 15 - 5 = 10 units ahead on the line of sight, so it lands at the centre (0.5,
  // 0.5); the third component is that distance in front of the camera.
  ExpectNear(cam.WorldToViewportPoint({15.0f, 2.0f, -3.0f}, kAspect), {0.5f, 0.5f, 10.0f});
  // One unit along the camera's right and one unit higher (3 instead of 2), which pins down that
  // viewport x grows to the right and y upwards.
  const Vec3 right_and_up = cam.WorldToViewportPoint(Vec3(15.0f, 3.0f, -3.0f) + 1.0f * o.transform().right(), kAspect);
  EXPECT_GT(right_and_up.x, 0.5f);
  EXPECT_GT(right_and_up.y, 0.5f);
  EXPECT_LT(cam.WorldToViewportPoint({0.0f, 2.0f, -3.0f}, kAspect).z, 0.0f);  // behind

  const engine::Ray centre = cam.ViewportPointToRay({0.5f, 0.5f}, kAspect);
  ExpectNear(centre.direction, {1.0f, 0.0f, 0.0f});
  // A ray through any viewport point comes back to that point.
  for (const Vec2 p : {Vec2(0.2f, 0.7f), Vec2(0.0f, 0.0f), Vec2(1.0f, 0.4f)}) {
    // Perspective sends every point of the ray in front of the camera to the same viewport
    // position, so the 40 units are an arbitrary distance and the returned depth is not compared.
    const engine::Ray ray = cam.ViewportPointToRay(p, kAspect);
    const Vec3 back = cam.WorldToViewportPoint(ray.origin + ray.direction * 40.0f, kAspect);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
  }
}

TEST_F(RenderData, OrthographicMapCameraSeesItsSizeStraightDown) {
  engine::Object& o = Create("CamaraMinimap");
  auto& cam = o.AddComponent<engine::Camera>();
  cam.orthographic = true;
  // The size is half the height of the view: 700 units up and 700 down from the centre, 1400 in
  // all.
  cam.orthographic_size = 700.0f;
  cam.near_clip_plane = 0.2f;
  cam.far_clip_plane = 500.0f;
  // A height of 400 puts the ground (y = 0) between the clip planes at 0.2 and 500, and gives
  // ground points a depth of 400.
  o.transform().SetPosition({0.0f, 400.0f, 0.0f});
  o.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // looks down
  ExpectNear(o.transform().forward(), {0.0f, -1.0f, 0.0f});

  // The top edge of a square view is 700 units ahead (+Z on the map), whatever the height.
  ExpectNear(cam.WorldToViewportPoint({0.0f, 0.0f, 700.0f}, 1.0f), {0.5f, 1.0f, 400.0f});
  const engine::Ray a = cam.ViewportPointToRay({0.0f, 0.0f}, 1.0f);
  const engine::Ray b = cam.ViewportPointToRay({1.0f, 1.0f}, 1.0f);
  ExpectNear(a.direction, {0.0f, -1.0f, 0.0f});
  ExpectNear(b.direction, {0.0f, -1.0f, 0.0f});
  // With aspect 1 the view is as wide as it is high, 2 * 700 = 1400. The tolerance has to exceed
  // the usual 1e-4, since neighbouring floats near 1400 are about 1.2e-4 apart.
  EXPECT_NEAR(b.origin.x - a.origin.x, 1400.0f, 1e-2f);
}

TEST_F(RenderData, CamerasDrawByDepthAndShowTheLayersOfTheirMask) {
  auto& hud = Create("CamaraHud").AddComponent<engine::Camera>();
  auto& world = Create("CamaraExterior").AddComponent<engine::Camera>();
  auto& off = Create("CamaraApagada").AddComponent<engine::Camera>();
  hud.depth = 2.0f;
  world.depth = -1.0f;
  off.SetEnabled(false);
  std::vector<engine::Camera*> order;
  // The HUD camera is made first yet comes last: the list is sorted by rising depth, -1 before 2,
  // and a disabled camera is left out.
  engine::CamerasInDrawOrder(h_.scene(), order);
  EXPECT_EQ(order, (std::vector<engine::Camera*>{&world, &hud}));

  hud.culling_mask = 1u << 5;
  // Bit n of the mask stands for layer n. Layers -1 and 32 have no bit and must answer false;
  // shifting a 32-bit value by those counts would be undefined in C++.
  for (int layer : {-1, 0, 4, 6, 31, 32}) EXPECT_FALSE(hud.SeesLayer(layer)) << layer;
  EXPECT_TRUE(hud.SeesLayer(5));
  EXPECT_TRUE(world.SeesLayer(31));
}

TEST_F(RenderData, SceneLightingComesFromItsRenderSettingsOrTheDefaults) {
  EXPECT_EQ(engine::FindRenderSettings(h_.scene()), nullptr);
  EXPECT_FALSE(engine::EnvironmentOf(h_.scene()).fog);

  engine::Object& holder = Create("GameLogic");
  auto& settings = holder.AddComponent<engine::RenderSettings>();
  settings.fog = true;
  settings.fog_start_distance = 10.0f;
  settings.fog_end_distance = 110.0f;
  holder.SetActive(false);  // scene data: found even on an inactive object
  EXPECT_EQ(engine::FindRenderSettings(h_.scene()), &settings);
  EXPECT_TRUE(engine::EnvironmentOf(h_.scene()).fog);

  struct Case {
    float distance, visibility;
  };
  // Visibility falls in a straight line from 1 at the start distance to 0 at the end and is
  // clamped outside: at 60 it is (110 - 60) / (110 - 10) = 0.5.
  for (const Case& c :
       {Case{0.0f, 1.0f}, Case{10.0f, 1.0f}, Case{60.0f, 0.5f}, Case{110.0f, 0.0f}, Case{500.0f, 0.0f}}) {
    EXPECT_NEAR(settings.FogVisibility(c.distance), c.visibility, 1e-6f) << c.distance;
  }
  settings.fog = false;
  EXPECT_EQ(settings.FogVisibility(500.0f), 1.0f);
}

TEST_F(RenderData, SunShinesAlongItsObjectAndRenderersShareTheirMaterials) {
  engine::Object& luz = Create("Luz");
  auto& sun = luz.AddComponent<engine::Light>();
  luz.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});  // 50° above the horizon, shining down
  // A pitch of 50° tips the forward axis down: y = -sin 50°, about -0.77, while z = cos 50°, about
  // 0.64, stays positive.
  EXPECT_NEAR(sun.direction().y, -std::sin(glm::radians(50.0f)), 1e-5f);
  EXPECT_GT(sun.direction().z, 0.0f);

  auto body = std::make_shared<engine::Material>("CarroceriaPlayer");
  engine::Object& car = Create("Carroceria_0");
  car.SetLayer(8);
  auto& renderer = car.AddComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer.material(), nullptr);
  // With no slots yet, SetMaterial makes the first one; the push_back then adds the second, which
  // the next SetMaterial leaves alone.
  renderer.SetMaterial(std::make_shared<engine::Material>("Llantas"));
  renderer.materials.push_back(body);
  renderer.SetMaterial(renderer.materials[0]);  // the first slot keeps its own
  EXPECT_EQ(renderer.materials.size(), 2u);
  EXPECT_EQ(renderer.layer(), 8);
  body->SetColor(engine::Color(0.0f, 0.0f, 1.0f));  // changed in place: the renderer sees it
  EXPECT_EQ(renderer.materials[1]->color(), engine::Color(0.0f, 0.0f, 1.0f));
}

TEST_F(RenderData, ParticlesPlayWhileTheirObjectIsShown) {
  engine::Scene& scene = h_.scene();
  scene.BeginCreation();
  engine::Object& smoke = scene.CreateObject("Humo");
  auto& puff = smoke.AddComponent<engine::ParticleSystem>();
  engine::Object& spray = scene.CreateObject("ParticulasTierra");
  auto& dirt = spray.AddComponent<engine::ParticleSystem>();
  // Set before EndCreation, like the deactivation of the smoke below, so that the batch ends with
  // neither effect started.
  dirt.play_on_awake = false;
  smoke.SetActive(false);
  scene.EndCreation();

  EXPECT_FALSE(puff.isPlaying());
  EXPECT_FALSE(dirt.isPlaying());
  // Showing the object starts its effect, since puff keeps play_on_awake at its default, and
  // hiding it stops the effect again.
  smoke.SetActive(true);
  EXPECT_TRUE(puff.isPlaying());
  smoke.SetActive(false);
  EXPECT_FALSE(puff.isPlaying());
  dirt.Play();
  h_.Step(3);
  EXPECT_TRUE(dirt.isPlaying());
  dirt.Stop();
  EXPECT_FALSE(dirt.isPlaying());
}

}  // namespace
