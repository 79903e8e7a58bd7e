/*
 * Holds the pixel store, colour helpers and distance shapes behind the painted pictures. Canvas
 * keeps its colours multiplied by alpha, and ToTexture divides that out again when it writes
 * bytes. The shapes answer with a signed distance, negative inside, while PolygonCoverage works
 * out exact horizontal shares of a pixel row instead. CoverageMask reserves a zeroed buffer for
 * just the part of the canvas a shape can touch.
 */
#include "assets/Raster.hpp"

#include <numbers>

namespace assets {
namespace {

// Rounds to the nearest byte; NaN becomes 0 (a comparison with NaN is false).
std::uint8_t ToByte(float v) {
  const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
  return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

// Projects p onto the line and clamps to the ends; when a and b coincide, it is the distance to
// that point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

Box PointsBounds(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  Box b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec2& p : points) b = BoxUnion(b, {p.x, p.y, p.x, p.y});
  return b;
}

}  // namespace

// t is not clamped, so values outside 0..1 go past the two colours.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Up to 1 the factor darkens by scaling; above 1 it moves towards white, reached at 2. A channel
// of 0.4 with factor 1.25 becomes 0.4 + 0.6 × 0.25 = 0.55. Alpha is kept.
Color Shade(const Color& c, float factor) {
  if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  const float t = std::min(factor - 1.0f, 1.0f);
  return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

Color WithAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The weights follow the eye's sensitivity: pure green (0.7152) gets the dark colour, pure red
// (0.2126) gets white.
Color Contrasting(const Color& background) {
  const float luminance = 0.2126f * background.r + 0.7152f * background.g + 0.0722f * background.b;
  return luminance > 0.5f ? Hex(0x111111) : Color::White();
}

// The pixel count reads width_ and height_, so both must be declared before pixels_. Negative
// sizes give an empty canvas.
Canvas::Canvas(int width, int height, const Color& fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Vec4(fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a)) {}

// Scaling all four channels lowers the opacity without changing the hue, because colour is stored
// multiplied by alpha.
void Canvas::Fade(float factor) {
  for (Vec4& p : pixels_) p *= factor;
}

std::shared_ptr<engine::Texture> Canvas::ToTexture(std::string name) const {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = std::move(name);
  texture->width = width_;
  texture->height = height_;
  texture->rgba.resize(pixels_.size() * 4);
  std::uint8_t* out = texture->rgba.data();
  for (const Vec4& p : pixels_) {
    const float a = p.a > 0.0f ? (p.a < 1.0f ? p.a : 1.0f) : 0.0f;
    // Stored (0.25, 0, 0, 0.5) is written as red 0.5 at half opacity. Fully transparent pixels
    // become black instead of dividing by zero.
    const float inv = a >= 1.0f ? 1.0f : (a > 0.0f ? 1.0f / a : 0.0f);
    out[0] = ToByte(p.r * inv);
    out[1] = ToByte(p.g * inv);
    out[2] = ToByte(p.b * inv);
    out[3] = ToByte(a);
    out += 4;
  }
  return texture;
}

CoverageMask::CoverageMask(const Canvas& canvas, const Box& area) {
  const Box b = BoxIntersection(area, canvas.bounds());
  // Edges round outwards so that partly touched pixels are included: 3.2 to 7.5 becomes columns 3
  // to 7, a width of 5. An area off the canvas ends up with a size of zero.
  x0_ = std::max(static_cast<int>(std::floor(b.x0)), 0);
  y0_ = std::max(static_cast<int>(std::floor(b.y0)), 0);
  w_ = std::max(std::min(static_cast<int>(std::ceil(b.x1)), canvas.width()) - x0_, 0);
  h_ = std::max(std::min(static_cast<int>(std::ceil(b.y1)), canvas.height()) - y0_, 0);
  area_ = {static_cast<float>(x0_), static_cast<float>(y0_), static_cast<float>(x0_ + w_),
           static_cast<float>(y0_ + h_)};
  mask_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0.0f);
}

// The size comes from the nearest edge, the sign from counting the edges crossed by a ray towards
// +x: an odd count means inside.
float Polygon::operator()(Vec2 p) const {
  const std::size_t n = points.size();
  if (n < 3) return 1e9f;
  float d = 1e9f;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[i], b = points[j];
    d = std::min(d, SegmentDistance(p, a, b));
    // Treating a vertex at the ray's height as not above it counts shared corners consistently and
    // skips horizontal edges, so b.y − a.y is never zero here.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -d : d;
}

Box Polygon::bounds() const { return PointsBounds(points); }

float Polyline::operator()(Vec2 p) const {
  const std::size_t n = points.size();
  if (n == 0) return 1e9f;
  if (n == 1) return glm::length(p - points[0]) - r;
  float d = 1e9f;
  for (std::size_t i = 0; i + 1 < n; ++i) d = std::min(d, SegmentDistance(p, points[i], points[i + 1]));
  if (closed) d = std::min(d, SegmentDistance(p, points[n - 1], points[0]));
  return d - r;
}

Box Polyline::bounds() const { return PointsBounds(points).Expanded(r); }

float Sector::operator()(Vec2 p) const {
  const Vec2 q = p - c;
  const float radius = glm::length(q);
  // Negative only between the two radii; taking the larger of this and the angular distance below
  // intersects the ring with the wedge.
  const float ring = std::max(r_inner - radius, radius - r_outer);
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  const float span = angle_to - angle_from;
  // A full turn has no bounding rays, and measuring to them would cut a seam into the ring.
  if (span >= kTwoPi) return ring;
  float a = std::atan2(q.y, q.x) - angle_from;
  a = a - kTwoPi * std::floor(a / kTwoPi);  // 0..2π from the start ray
  // Distance to the nearer bounding ray: radius × sin of the angle to it (the ray's origin past
  // a right angle), negative between the rays.
  auto to_ray = [radius](float angle) { return radius * std::sin(std::min(angle, std::numbers::pi_v<float> * 0.5f)); };
  // With a span of 1 radian, an angle of 0.3 is inside and 0.3 from the nearer ray; 1.5 is outside
  // by 0.5. Taking the smaller way round also handles points just before the start ray.
  const float angular = a <= span ? -to_ray(std::min(a, span - a)) : to_ray(std::min(a - span, kTwoPi - a));
  return std::max(ring, angular);
}

// Overwrites `coverage` with the covered share of each pixel from x0 up to, but not including, x1;
// the buffer needs at least x1 − x0 entries.
void PolygonCoverage(const Polygon& polygon, int y, int x0, int x1, std::vector<float>& coverage) {
  constexpr int kSubRows = 5;
  constexpr float kWeight = 1.0f / kSubRows;
  std::fill(coverage.begin(), coverage.end(), 0.0f);
  const std::size_t n = polygon.points.size();
  if (n < 3) return;
  std::vector<float> crossings;
  crossings.reserve(8);
  for (int s = 0; s < kSubRows; ++s) {
    // Samples the middle of each fifth of the row: for y = 10 that is 10.1, 10.3, 10.5, 10.7 and
    // 10.9.
    const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * kWeight;
    crossings.clear();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vec2 a = polygon.points[i], b = polygon.points[j];
      // A closed loop crosses a row an even number of times under this test, which the pairing
      // below depends on.
      if ((a.y > sy) != (b.y > sy)) crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Even-odd: spans between crossing pairs; the end pixels get their covered share.
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const float xa = std::max(crossings[k], static_cast<float>(x0));
      const float xb = std::min(crossings[k + 1], static_cast<float>(x1));
      if (xb <= xa) continue;
      const int ia = static_cast<int>(std::floor(xa)), ib = static_cast<int>(std::floor(xb));
      if (ia == ib) {
        coverage[static_cast<std::size_t>(ia - x0)] += (xb - xa) * kWeight;
        continue;
      }
      // A span from 2.25 to 4.5 adds 0.75 × 0.2 = 0.15 to pixel 2, 0.2 to pixel 3 and 0.1 to pixel
      // 4.
      coverage[static_cast<std::size_t>(ia - x0)] += (static_cast<float>(ia + 1) - xa) * kWeight;
      for (int x = ia + 1; x < ib; ++x) coverage[static_cast<std::size_t>(x - x0)] += kWeight;
      // A span clipped at x1 has ib equal to x1, one past the last pixel, so nothing may be
      // written there.
      if (ib < x1) coverage[static_cast<std::size_t>(ib - x0)] += (xb - static_cast<float>(ib)) * kWeight;
    }
  }
}

// Outer and inner points alternate, starting with a tip that points up when rotation is 0, as y
// runs down. Five tips give ten points 36° apart.
std::vector<Vec2> StarPoints(Vec2 c, float r_outer, float inner_ratio, int tips, float rotation) {
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(tips) * 2);
  for (int i = 0; i < tips * 2; ++i) {
    const float angle = rotation - std::numbers::pi_v<float> / 2.0f +
                        static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(tips);
    const float r = (i % 2 == 0) ? r_outer : r_outer * inner_ratio;
    points.emplace_back(c.x + r * std::cos(angle), c.y + r * std::sin(angle));
  }
  return points;
}

// The first corner also points up at rotation 0; six sides put the corners 60° apart.
std::vector<Vec2> RegularPolygonPoints(Vec2 c, float r, int sides, float rotation) {
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(sides));
  for (int i = 0; i < sides; ++i) {
    const float angle = rotation - std::numbers::pi_v<float> / 2.0f +
                        static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    points.emplace_back(c.x + r * std::cos(angle), c.y + r * std::sin(angle));
  }
  return points;
}

}  // namespace assets
