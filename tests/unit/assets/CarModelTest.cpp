// The car models against what the race expects of them: the body renderers the field setup
// paints, a car that fits its contact box and stands on its wheels, wheels that can spin about
// their axle, and liveries whose pictures land where the body maps them.

#include <gtest/gtest.h>

#include <cmath>

#include "assets/CarMeshes.hpp"
#include "assets/CarShape.hpp"
#include "assets/CarTextures.hpp"
#include "assets/ResourcePaths.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Texture.hpp"

namespace {

constexpr float kContactHalfWidth = 1.0f;    // the scene's car box: 2.0 wide,
constexpr float kContactHeight = 1.4f;       // 1.4 high,
constexpr float kLongestHalfLength = 2.45f;  // and the longest class is 4.8 long

// Channel k (0 red .. 3 alpha) of the texel under `uv`.
std::uint8_t ChannelAt(const engine::Texture& t, engine::Vec2 uv, std::size_t k) {
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(t.width)), 0, t.width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(t.height)), 0, t.height - 1);
  return t
      .rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4 + k];
}
std::uint8_t AlphaAt(const engine::Texture& t, engine::Vec2 uv) { return ChannelAt(t, uv, 3); }

TEST(CarModel, EachClassHasTheBodyRenderersTheFieldSetupPaintsAndFitsItsBox) {
  for (int c = 0; c < assets::kCarClasses; ++c) {
    SCOPED_TRACE(c);
    for (int r = 0; r < assets::kBodyRendererCount[static_cast<std::size_t>(c)]; ++r) {
      auto body = assets::MakeCarBody(c, r);
      ASSERT_TRUE(body->IsValid());
      EXPECT_GT(body->triangleCount(), 0u);
      // HIGH SPEED's first body keeps its trim in slot 0 and takes the livery in slot 1.
      const bool two_slots = (c == 2 && r == 0);
      ASSERT_EQ(body->subMeshCount(), two_slots ? 2 : 1);
      for (int s = 0; s < body->subMeshCount(); ++s) EXPECT_GT(body->GetSubMesh(s).index_count, 0u);
      const engine::Vec3 lo = body->bounds.min(), hi = body->bounds.max();
      EXPECT_GE(lo.x, -kContactHalfWidth);
      EXPECT_LE(hi.x, kContactHalfWidth);
      EXPECT_GE(lo.y, 0.0f);
      EXPECT_LE(hi.y, kContactHeight);
      EXPECT_LE(std::max(-lo.z, hi.z), kLongestHalfLength);
      for (const engine::Vec2& uv : body->uvs) {
        ASSERT_TRUE(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f);
      }
    }
    EXPECT_GT(assets::MakeCarGlass(c)->triangleCount(), 0u);
    EXPECT_GT(assets::MakeCockpit(c)->triangleCount(), 0u);
  }
}

TEST(CarModel, WheelsSpinAboutTheirAxleAndTheCarStandsOnThem) {
  for (int c = 0; c < assets::kCarClasses; ++c) {
    SCOPED_TRACE(c);
    const assets::CarProfile& p = assets::ProfileForClass(c);
    auto wheel = assets::MakeWheel(c);
    float widest = 0.0f;
    for (const engine::Vec3& q : wheel->positions) {
      const float from_axle = std::hypot(q.y, q.z);
      EXPECT_LE(from_axle, p.wheel_radius + 1e-4f);
      EXPECT_LE(std::abs(q.x), p.wheel_width * 0.5f + 1e-4f);
      widest = std::max(widest, from_axle);
    }
    EXPECT_NEAR(widest, p.wheel_radius, 1e-3f);
    for (int w = 0; w < 4; ++w) {
      const engine::Vec3 centre = assets::WheelCenter(p, w);
      EXPECT_FLOAT_EQ(centre.y, p.wheel_radius);  // the tyre touches the ground
      EXPECT_LE(std::abs(centre.x) + p.wheel_width * 0.5f, p.half_width + 0.02f);
      EXPECT_EQ(centre.z > 0.0f, w < 2);       // 0 and 1 are the front wheels
      EXPECT_EQ(centre.x < 0.0f, w % 2 == 0);  // 0 and 2 on the left
    }
  }
}

TEST(CarModel, TheRoofNumberLandsOnTheRoofAndTheBodyColourShowsElsewhere) {
  // The roof of an ENDURANCE car is its cabin renderer. Its highest edge and the same edge on the
  // other side span the roof; halfway between them (the mapping is flat across) is its middle.
  auto cabin = assets::MakeCarBody(1, 1);
  std::size_t top = 0;
  for (std::size_t i = 0; i < cabin->positions.size(); ++i)
    if (cabin->positions[i].y > cabin->positions[top].y) top = i;
  const engine::Vec3 edge = cabin->positions[top];
  std::size_t other = top;
  for (std::size_t i = 0; i < cabin->positions.size(); ++i) {
    const engine::Vec3 q = cabin->positions[i];
    if (std::abs(q.x + edge.x) < 1e-4f && std::abs(q.y - edge.y) < 1e-4f && std::abs(q.z - edge.z) < 1e-4f) other = i;
  }
  ASSERT_NE(other, top);
  auto team = assets::MakeTeamLivery(1, 6);
  const engine::Vec2 roof = (cabin->uvs[top] + cabin->uvs[other]) * 0.5f;
  EXPECT_EQ(AlphaAt(*team, roof), 255) << "no number plate on the roof";
  // The default livery's plate carries a star that stands out from the white plate.
  auto plain = assets::MakeDefaultLivery(1);
  EXPECT_EQ(AlphaAt(*plain, roof), 255);
  EXPECT_LT(ChannelAt(*plain, roof, 2), 200) << "the roof star is lost on its plate";

  // The decal is see-through where the chosen body colour should show, opaque where it paints.
  for (int c = 0; c < assets::kCarClasses; ++c) {
    auto decal = assets::MakeDefaultLivery(c);
    std::size_t clear = 0, solid = 0;
    for (std::size_t i = 3; i < decal->rgba.size(); i += 4) {
      clear += decal->rgba[i] == 0;
      solid += decal->rgba[i] == 255;
    }
    const std::size_t pixels = decal->rgba.size() / 4;
    EXPECT_GT(clear, pixels / 3);
    EXPECT_GT(solid, pixels / 50);
  }
  EXPECT_NE(assets::MakeTeamLivery(0, 0)->rgba, assets::MakeTeamLivery(0, 1)->rgba);
}

}  // namespace
