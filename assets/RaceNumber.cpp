/*
 * Builds race numbers from thick strokes. Each digit is described as one or two point paths in a
 * small unit cell; the constructor scales and places those cells in the box and breaks the paths
 * into line segments. A distance query takes the nearest segment and subtracts half the stroke
 * thickness, the same radius that Fill uses for its capsules.
 */
#include "assets/RaceNumber.hpp"

#include <cmath>
#include <numbers>

namespace assets {
namespace {

// Digits are drawn in a cell 1 wide and 1.6 tall (y down), their strokes kept 0.13 inside it.
constexpr float kCellHeight = 1.6f;
constexpr float kGap = 0.12f;             // between two digits, in cell widths
constexpr float kArcStepDegrees = 12.0f;  // arcs are drawn as chords this many degrees apart

struct Path {
  std::vector<Vec2> points;
  void To(float x, float y) { points.emplace_back(x, y); }
  // With y down, 0° is right, 90° is down, and growing angles turn clockwise on screen. Points are
  // appended, so a line joins the arc to whatever came before it. A 205° arc needs 18 chords,
  // hence 19 points.
  void Arc(float cx, float cy, float r, float from_deg, float to_deg) {
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(to_deg - from_deg) / kArcStepDegrees)));
    for (int i = 0; i <= steps; ++i) {
      const float a = (from_deg + (to_deg - from_deg) * static_cast<float>(i) / static_cast<float>(steps)) *
                      std::numbers::pi_v<float> / 180.0f;
      points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
};

std::vector<Path> DigitPaths(char d) {
  std::vector<Path> paths(1);
  // This reference may dangle once paths grows, so cases that add a second stroke must finish with
  // p first.
  Path& p = paths[0];
  switch (d) {
    case '0':
      // The line between the two half circles forms the right side, and the final To closes the
      // left.
      p.Arc(0.5f, 0.5f, 0.37f, 180.0f, 360.0f);
      p.Arc(0.5f, 1.1f, 0.37f, 0.0f, 180.0f);
      p.To(0.13f, 0.5f);
      break;
    case '1':
      p.To(0.3f, 0.36f);
      p.To(0.58f, 0.13f);
      p.To(0.58f, 1.47f);
      break;
    case '2':
      p.Arc(0.5f, 0.5f, 0.37f, 190.0f, 395.0f);
      p.To(0.13f, 1.47f);
      p.To(0.87f, 1.47f);
      break;
    case '3':
      p.Arc(0.5f, 0.46f, 0.33f, 200.0f, 450.0f);
      p.Arc(0.5f, 1.12f, 0.35f, 270.0f, 520.0f);
      break;
    case '4':
      p.To(0.68f, 1.47f);
      p.To(0.68f, 0.13f);
      p.To(0.12f, 1.02f);
      p.To(0.9f, 1.02f);
      break;
    case '5':
      p.To(0.84f, 0.13f);
      p.To(0.22f, 0.13f);
      p.To(0.18f, 0.72f);
      p.Arc(0.5f, 1.07f, 0.38f, 230.0f, 500.0f);
      break;
    case '6':
      p.Arc(0.5f, 1.1f, 0.37f, 0.0f, 360.0f);
      paths.emplace_back().Arc(0.95f, 1.1f, 0.82f, 180.0f, 250.0f);
      break;
    case '7':
      p.To(0.12f, 0.13f);
      p.To(0.88f, 0.13f);
      p.To(0.4f, 1.47f);
      break;
    case '8':
      p.Arc(0.5f, 0.45f, 0.32f, 0.0f, 360.0f);
      paths.emplace_back().Arc(0.5f, 1.11f, 0.36f, 0.0f, 360.0f);
      break;
    case '9':
      p.Arc(0.5f, 0.5f, 0.37f, 0.0f, 360.0f);
      paths.emplace_back().Arc(0.05f, 0.5f, 0.82f, 0.0f, 70.0f);
      break;
    default:
      paths.clear();
      break;
  }
  return paths;
}

}  // namespace

RaceNumberShape::RaceNumberShape(std::string_view digits, const Box& box, float weight) {
  const float n = static_cast<float>(digits.size());
  const float total_w = n + kGap * std::max(n - 1.0f, 0.0f);
  // Two digits span 2.12 cell widths, so a 212 × 200 box gives min(100, 125) = 100 pixels per
  // unit.
  const float scale = n > 0.0f ? std::min(box.width() / total_w, box.height() / kCellHeight) : 0.0f;
  const Vec2 origin(box.center().x - total_w * scale * 0.5f, box.center().y - kCellHeight * scale * 0.5f);
  radius_ = weight * 0.5f * scale;
  bounds_ = {origin.x, origin.y, origin.x + total_w * scale, origin.y + kCellHeight * scale};
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Position follows the character's index, so one without strokes still uses up its place.
    const Vec2 cell = origin + Vec2(static_cast<float>(i) * (1.0f + kGap) * scale, 0.0f);
    for (const Path& path : DigitPaths(digits[i])) {
      for (std::size_t k = 0; k + 1 < path.points.size(); ++k)
        segments_.push_back({cell + path.points[k] * scale, cell + path.points[k + 1] * scale});
    }
  }
}

float RaceNumberShape::operator()(Vec2 p) const {
  float d = 1e9f;
  for (const Segment& s : segments_) {
    const Vec2 pa = p - s.a, ba = s.b - s.a;
    const float len2 = glm::dot(ba, ba);
    // Clamping to the segment's ends is what makes the strokes round-ended.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    d = std::min(d, glm::length(pa - ba * h));
  }
  return d - radius_;
}

}  // namespace assets
