// The painter's shortcuts against plain per-pixel coverage: skipping pixels by the distance a
// shape vouches for, filling texts and lines part by part, and scanline polygons must all cover
// exactly (or, for polygons, as much) as asking the shape at every pixel would.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "assets/PixelFont.hpp"
#include "assets/RaceNumber.hpp"
#include "assets/Raster.hpp"

namespace {

using assets::Canvas;
using assets::Vec2;

constexpr int kSize = 96;

// Alpha of each pixel when the shape is asked at every pixel centre.
template <class S>
std::vector<float> Reference(const S& shape) {
  std::vector<float> alpha(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      alpha[static_cast<std::size_t>(y * kSize + x)] =
          std::clamp(0.5f - shape(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)), 0.0f, 1.0f);
  return alpha;
}

template <class S>
void ExpectSameCoverage(const S& shape, const std::string& what) {
  Canvas canvas(kSize, kSize);
  assets::Fill(canvas, shape, engine::Color::White());
  const std::vector<float> expected = Reference(shape);
  int wrong = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      wrong += std::abs(canvas.At(x, y).a - expected[static_cast<std::size_t>(y * kSize + x)]) > 1e-4f;
  EXPECT_EQ(wrong, 0) << what;
}

TEST(Raster, ShortcutsCoverExactlyWhatTheShapeSays) {
  ExpectSameCoverage(assets::Circle{{40.0f, 50.0f}, 30.5f}, "circle");
  ExpectSameCoverage(assets::RoundRect{{8.0f, 12.0f, 88.0f, 70.0f}, 14.0f}, "rounded rectangle");
  ExpectSameCoverage(assets::Sector{{48.0f, 48.0f}, 20.0f, 40.0f, -1.2f, 2.9f}, "ring sector");
  ExpectSameCoverage(assets::MakeOutline(assets::Ellipse{{48.0f, 40.0f}, {40.0f, 22.0f}}, 5.0f), "ellipse outline");
  ExpectSameCoverage(assets::MakeDifference(assets::Circle{{48, 48}, 40}, assets::Circle{{60, 40}, 18}), "difference");
  ExpectSameCoverage(assets::TextShape::Fitted("R8%", {4.0f, 10.0f, 92.0f, 80.0f}, 1.2f, 0.35f), "pixel text");
  ExpectSameCoverage(assets::TextShape::Fitted("KM", {4.0f, 10.0f, 92.0f, 80.0f}).Grown(2.5f), "grown text");
  ExpectSameCoverage(assets::RaceNumberShape("38", {6.0f, 6.0f, 90.0f, 90.0f}), "race number");
  ExpectSameCoverage(assets::Polyline{{{10, 10}, {80, 20}, {30, 85}}, 4.0f, true}, "closed line");
}

TEST(Raster, ScanlinePolygonsCoverTheirArea) {
  // A triangle and a star (self-touching points, concave), filled by scanlines.
  const assets::Polygon triangle{{{5.5f, 7.25f}, {90.0f, 30.0f}, {20.0f, 88.5f}}};
  const float triangle_area = 0.5f * std::abs((90.0f - 5.5f) * (88.5f - 7.25f) - (20.0f - 5.5f) * (30.0f - 7.25f));
  const assets::Polygon star{assets::StarPoints({48.0f, 48.0f}, 44.0f, 0.4f, 5)};
  float star_area = 0.0f;
  for (std::size_t i = 0, j = star.points.size() - 1; i < star.points.size(); j = i++)
    star_area += star.points[j].x * star.points[i].y - star.points[i].x * star.points[j].y;
  star_area = std::abs(star_area) * 0.5f;

  for (const auto& [polygon, area] : {std::pair{triangle, triangle_area}, std::pair{star, star_area}}) {
    Canvas canvas(kSize, kSize);
    assets::Fill(canvas, polygon, engine::Color::White());
    float covered = 0.0f;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) covered += canvas.At(x, y).a;
    EXPECT_NEAR(covered, area, area * 0.005f);
  }
}

TEST(Raster, PicturesKeepTheirColourWherePartlyCovered) {
  Canvas canvas(4, 1);
  canvas.Blend(0, 0, assets::Hex(0x3366cc), 0.5f);
  canvas.Blend(1, 0, assets::Hex(0x3366cc), 1.0f);
  auto texture = canvas.ToTexture("edge");
  // Half covered: half opaque, the same colour (not darkened towards black).
  EXPECT_EQ(texture->rgba[0], 0x33);
  EXPECT_EQ(texture->rgba[1], 0x66);
  EXPECT_EQ(texture->rgba[2], 0xcc);
  EXPECT_EQ(texture->rgba[3], 128);
  EXPECT_EQ(texture->rgba[7], 255);
  EXPECT_EQ(texture->rgba[11], 0);
}

}  // namespace
