// Every generated asset path: it loads, its data is sane (pictures with content, valid models
// with normals that agree with their winding, sounds that loop without a jump), the game's own
// paths are there, and a second generation gives the very same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/GeneratedAssets.hpp"
#include "assets/ResourcePaths.hpp"
#include "assets/Sounds.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/resources/Texture.hpp"

namespace {

using assets::AssetEntry;
using assets::AssetKind;

// One registry for the suite: each test loads what it looks at (making assets is the slow part,
// and each test may run in a process of its own).
class GeneratedAssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    resources_ = new engine::Resources();
    assets::RegisterGeneratedAssets(*resources_);
  }
  static void TearDownTestSuite() {
    delete resources_;
    resources_ = nullptr;
  }
  static engine::Resources* resources_;
};
engine::Resources* GeneratedAssetsTest::resources_ = nullptr;

bool Finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void ExpectSanePicture(const engine::Texture& t, const engine::Sprite& sprite) {
  ASSERT_GT(t.width, 0);
  ASSERT_GT(t.height, 0);
  ASSERT_EQ(t.rgba.size(), static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4);
  bool varied = false;
  for (std::size_t i = 4; i < t.rgba.size() && !varied; i += 4)
    varied = !std::equal(t.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                         t.rgba.begin() + static_cast<std::ptrdiff_t>(i + 4), t.rgba.begin());
  EXPECT_TRUE(varied) << "a uniform picture";
  EXPECT_EQ(sprite.texture.get(), &t) << "the sprite must share the picture of its path";
  EXPECT_EQ(sprite.w, static_cast<float>(t.width));
  EXPECT_EQ(sprite.h, static_cast<float>(t.height));
}

void ExpectSaneMesh(const engine::Mesh& m) {
  ASSERT_TRUE(m.IsValid());
  ASSERT_GT(m.triangleCount(), 0u);
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    ASSERT_TRUE(Finite(m.positions[i]));
    ASSERT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-3f);
    ASSERT_TRUE(std::isfinite(m.uvs[i].x) && std::isfinite(m.uvs[i].y));
  }
  // A face is seen from the side its normals point to, as the engine's winding rule says.
  int disagreeing = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const auto a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    const engine::Vec3 cross = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::length(cross) < 1e-7f) continue;
    if (glm::dot(cross, m.normals[a] + m.normals[b] + m.normals[c]) <= 0.0f) ++disagreeing;
  }
  EXPECT_EQ(disagreeing, 0);
}

// How sharply the sound bends at sample i (second difference), wrapping round the end.
float Bend(const std::vector<float>& s, std::size_t i) {
  const std::size_t n = s.size();
  return std::abs(s[i % n] - 2.0f * s[(i + n - 1) % n] + s[(i + n - 2) % n]);
}

void ExpectSaneSound(const engine::AudioClip& clip, bool loops) {
  ASSERT_EQ(clip.sample_rate, 44100);
  ASSERT_EQ(clip.channels, 1);
  ASSERT_GT(clip.frames(), 1000u);
  double energy = 0.0;
  for (float s : clip.samples) {
    ASSERT_TRUE(std::isfinite(s));
    ASSERT_LE(std::abs(s), 1.0f);
    energy += static_cast<double>(s) * s;
  }
  EXPECT_GT(std::sqrt(energy / static_cast<double>(clip.frames())), 0.01) << "silent";
  if (!loops) return;
  // Across the seam the sound bends no more sharply than it does almost everywhere else.
  std::vector<float> bends;
  for (std::size_t i = 2; i < clip.samples.size(); ++i) bends.push_back(Bend(clip.samples, i));
  std::nth_element(bends.begin(), bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 999 / 1000), bends.end());
  const float usual = bends[bends.size() * 999 / 1000];
  EXPECT_LE(Bend(clip.samples, clip.samples.size()), usual) << "a click where the loop joins";
  EXPECT_LE(Bend(clip.samples, clip.samples.size() + 1), usual) << "a click where the loop joins";
}

void ExpectSameAsSecondGeneration(engine::Resources& first) {
  engine::Resources again;
  assets::RegisterGeneratedAssets(again);
  for (const AssetEntry& e : assets::GeneratedAssetCatalog()) {
    SCOPED_TRACE(e.path);
    switch (e.kind) {
      case AssetKind::Picture: {
        auto a = again.Load<engine::Texture>(e.path), b = first.Load<engine::Texture>(e.path);
        a->EnsurePixels();
        b->EnsurePixels();
        EXPECT_EQ(a->rgba, b->rgba);
        break;
      }
      case AssetKind::Mesh: {
        auto a = again.Load<engine::Mesh>(e.path), b = first.Load<engine::Mesh>(e.path);
        EXPECT_EQ(a->positions, b->positions);
        EXPECT_EQ(a->indices, b->indices);
        EXPECT_EQ(a->uvs, b->uvs);
        break;
      }
      case AssetKind::Material: {
        auto a = again.Load<engine::Material>(e.path), b = first.Load<engine::Material>(e.path);
        EXPECT_EQ(a->color(), b->color());
        EXPECT_EQ(a->shader, b->shader);
        break;
      }
      case AssetKind::Sound:
        EXPECT_EQ(again.Load<engine::AudioClip>(e.path)->samples, first.Load<engine::AudioClip>(e.path)->samples);
        break;
    }
  }
}

// Both in one test: making every asset is the expensive part, and each test may run alone.
TEST_F(GeneratedAssetsTest, EveryPathLoadsWithSaneDataAndTheSameBytesEveryTime) {
  for (const AssetEntry& e : assets::GeneratedAssetCatalog()) {
    SCOPED_TRACE(e.path);
    switch (e.kind) {
      case AssetKind::Picture: {
        auto texture = resources_->Load<engine::Texture>(e.path);
        auto sprite = resources_->Load<engine::Sprite>(e.path);
        ASSERT_TRUE(texture && sprite);
        texture->EnsurePixels();  // pictures painted on first need, as the renderer would
        ExpectSanePicture(*texture, *sprite);
        break;
      }
      case AssetKind::Mesh: {
        auto mesh = resources_->Load<engine::Mesh>(e.path);
        ASSERT_TRUE(mesh);
        ExpectSaneMesh(*mesh);
        break;
      }
      case AssetKind::Material: {
        auto material = resources_->Load<engine::Material>(e.path);
        ASSERT_TRUE(material);
        if (material->shader == assets::kShaderCarBody) {
          EXPECT_TRUE(material->HasTexture(assets::kDecalProperty));
        }
        break;
      }
      case AssetKind::Sound: {
        auto clip = resources_->Load<engine::AudioClip>(e.path);
        ASSERT_TRUE(clip);
        ExpectSaneSound(*clip, e.loops);
        break;
      }
    }
  }
  ExpectSameAsSecondGeneration(*resources_);
}

TEST_F(GeneratedAssetsTest, TheGamesOwnPathsAreRegisteredOnceEach) {
  std::set<std::string> paths;
  for (const AssetEntry& e : assets::GeneratedAssetCatalog()) EXPECT_TRUE(paths.insert(e.path).second) << e.path;
  auto has = [&](const std::string& p) { return paths.count(p) == 1; };
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(has("TexturasCochesLibreas/TexturaCoche_" + std::to_string(c)));
    EXPECT_TRUE(has("TexturasIconosCoches/IconoMenuCoche_" + std::to_string(c)));
    EXPECT_TRUE(has("TexturasIconoModosJuego/IconoCoche_" + std::to_string(c)));
  }
  // Each computer car has a material of its own, so one team's paint never shows on another.
  std::set<const engine::Material*> materials;
  for (int q = 0; q < 19; ++q) {
    const std::string path = "MaterialesIA/MaterialIA_" + std::to_string(q);
    EXPECT_TRUE(has(path));
    materials.insert(resources_->Load<engine::Material>(path).get());
  }
  EXPECT_EQ(materials.size(), 19u);
  EXPECT_TRUE(has("MaterialesIA/MaterialIA_18"));
  EXPECT_FALSE(has("MaterialesIA/MaterialIA_19"));
}

TEST_F(GeneratedAssetsTest, LoopLengthsFitTheirUse) {
  auto seconds = [&](std::string_view path) { return resources_->Load<engine::AudioClip>(path)->length(); };
  EXPECT_FLOAT_EQ(seconds(assets::kEngineSound), assets::kEngineLoopSeconds);
  const float music = seconds(assets::kMusicLoop);
  EXPECT_GE(music, 8.0f);
  EXPECT_LE(music, 16.0f);
  // Whole bars, so the beat carries on across the loop.
  const float bar = 4.0f * 60.0f / assets::kMusicBeatsPerMinute;
  EXPECT_NEAR(std::fmod(music, bar), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(seconds(assets::kStartSequenceSound), assets::kStartSequenceSeconds);
}

}  // namespace
