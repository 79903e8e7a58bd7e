// Materials the game repaints (body tint "_Color", livery decal "_DecTex") and the meshes the
// track generator builds.

#include <gtest/gtest.h>

#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Texture.hpp"

namespace {

using engine::Color;
using engine::Vec3;

TEST(Material, PropertiesByNameWithDefaultsForMissingOnes) {
  engine::Material body("Carroceria_2");
  EXPECT_EQ(body.GetColor("_Color"), Color::White());  // untinted until set
  EXPECT_EQ(body.GetTexture("_DecTex"), nullptr);
  EXPECT_FALSE(body.HasColor("_Color"));

  auto livery = engine::Texture::Solid("TexturaCoche_4", 4, 4, Color::Black());
  body.SetColor("_Color", Color(0.1f, 0.2f, 0.3f));
  body.SetTexture("_DecTex", livery);
  body.SetColor("_SpecColor", Color::Black());
  EXPECT_EQ(body.color(), Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(body.GetColor("_SpecColor"), Color::Black());
  EXPECT_EQ(body.GetTexture("_DecTex"), livery);
  EXPECT_EQ(body.mainTexture(), nullptr);  // "_MainTex" is another property

  // Setting again changes the value in place: the lists do not grow, the version moves on.
  const auto version = body.version();
  body.SetColor("_Color", Color::White());
  body.SetTexture("_DecTex", nullptr);
  EXPECT_EQ(body.colors().size(), 2u);
  EXPECT_EQ(body.textures().size(), 1u);
  EXPECT_EQ(body.version(), version + 2);
  EXPECT_EQ(body.color(), Color::White());
  EXPECT_EQ(body.GetTexture("_DecTex"), nullptr);

  EXPECT_FALSE(body.transparent());
  body.render_queue = engine::Material::kTransparentQueue;
  EXPECT_TRUE(body.transparent());
}

// A 2 × 1 strip of two quads in the ground plane, facing up, with one slope-up corner.
engine::Mesh Strip() {
  engine::Mesh m;
  m.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 2, 1}};
  m.indices = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};
  return m;
}

TEST(Mesh, NormalsFaceTheClockwiseSideAndBoundsHoldEveryPosition) {
  engine::Mesh m = Strip();
  m.RecalculateNormals();
  ASSERT_EQ(m.normals.size(), m.positions.size());
  for (int i : {0, 1}) {
    EXPECT_NEAR(m.normals[i].y, 1.0f, 1e-6f);
  }
  for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
  EXPECT_GT(m.normals[3].y, 0.0f);  // shared with the tilted face: still up, leaning
  EXPECT_LT(m.normals[3].y, 1.0f);

  m.RecalculateBounds();
  EXPECT_EQ(m.bounds.min(), Vec3(0, 0, 0));
  EXPECT_EQ(m.bounds.max(), Vec3(2, 2, 1));
  EXPECT_TRUE(m.bounds.Contains({1.0f, 1.0f, 0.5f}));
  EXPECT_FALSE(m.bounds.Contains({1.0f, 2.5f, 0.5f}));
}

TEST(Mesh, BadIndicesAreSkippedAndReportedAndSubmeshesCoverTheList) {
  engine::Mesh m = Strip();
  EXPECT_TRUE(m.IsValid());
  EXPECT_EQ(m.subMeshCount(), 1);
  EXPECT_EQ(m.GetSubMesh(0).index_count, 12u);

  m.submeshes = {{0, 6}, {6, 6}};
  EXPECT_TRUE(m.IsValid());
  EXPECT_EQ(m.GetSubMesh(1).index_start, 6u);
  EXPECT_EQ(m.GetSubMesh(2).index_count, 0u);

  m.indices.back() = 99;  // past the last position
  EXPECT_FALSE(m.IsValid());
  m.RecalculateNormals();                    // does not read out of range; the bad triangle is left out
  EXPECT_NEAR(m.normals[5].y, 1.0f, 1e-6f);  // touched only by the bad triangle: up

  m = Strip();
  m.uvs.resize(2);  // a channel that is neither empty nor one per position
  EXPECT_FALSE(m.IsValid());
}

}  // namespace
