#pragma once
// A small software painter for the generated pictures: a float RGBA canvas (premultiplied, so
// layers blend correctly) and shapes given as signed distance functions in pixels, negative
// inside. Filling a shape covers each pixel by how far its centre lies inside the edge, which
// gives smooth edges at any size; `softness` widens that ramp for glows and soft shadows.
// Pixel (x, y) has its centre at (x + 0.5, y + 0.5); y grows downwards, like the picture's rows.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/resources/Texture.hpp"

namespace assets {

using engine::Color;
using engine::Vec2;
using engine::Vec4;

// ---- Colours ----

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xffu) / 255.0f, static_cast<float>((rgb >> 8) & 0xffu) / 255.0f,
          static_cast<float>(rgb & 0xffu) / 255.0f, alpha};
}
Color Mix(const Color& a, const Color& b, float t);
// Scales red, green and blue (above 1 lightens towards white).
Color Shade(const Color& c, float factor);
Color WithAlpha(const Color& c, float alpha);
// Black or white, whichever reads better on `background`.
Color Contrasting(const Color& background);

// ---- Areas ----

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Box Expanded(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};
inline Box BoxUnion(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
inline Box BoxIntersection(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// ---- The canvas ----

class Canvas {
 public:
  Canvas(int width, int height, const Color& fill = Color::Clear());

  int width() const { return width_; }
  int height() const { return height_; }
  Box bounds() const { return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}; }

  // Lays `straight` (not premultiplied) over the pixel with the given coverage 0..1.
  void Blend(int x, int y, const Color& straight, float coverage) {
    const float a = straight.a * coverage;
    if (a <= 0.0f) return;
    Vec4& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    const float keep = 1.0f - a;
    d = Vec4(straight.r * a + d.r * keep, straight.g * a + d.g * keep, straight.b * a + d.b * keep, a + d.a * keep);
  }
  // Premultiplied value of a pixel.
  Vec4& At(int x, int y) {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  }
  const Vec4& At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  }
  void Set(int x, int y, const Color& straight) {
    At(x, y) = Vec4(straight.r * straight.a, straight.g * straight.a, straight.b * straight.a, straight.a);
  }
  // Multiplies every pixel's opacity (and so its premultiplied colour) by `factor`.
  void Fade(float factor);

  // The picture as 8-bit straight RGBA.
  std::shared_ptr<engine::Texture> ToTexture(std::string name) const;

 private:
  int width_;
  int height_;
  std::vector<Vec4> pixels_;
};

// ---- Shapes: signed distance in pixels, and the box outside which they are empty ----

struct Circle {
  Vec2 c;
  float r;
  float operator()(Vec2 p) const { return glm::length(p - c) - r; }
  Box bounds() const { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
};

struct Ellipse {
  Vec2 c;
  Vec2 radii;
  // An approximation that is exact on the axes and close enough elsewhere for drawing.
  float operator()(Vec2 p) const {
    const Vec2 q = (p - c) / radii;
    const float k = glm::length(q);
    const float m = std::min(radii.x, radii.y);
    return (k - 1.0f) * m;
  }
  Box bounds() const { return {c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y}; }
};

struct RoundRect {
  Box box;
  float radius = 0.0f;
  float operator()(Vec2 p) const {
    const Vec2 half(box.width() * 0.5f - radius, box.height() * 0.5f - radius);
    const Vec2 q = glm::abs(p - box.center()) - half;
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  }
  Box bounds() const { return box; }
};

// A line with round ends, `r` half its thickness.
struct Capsule {
  Vec2 a, b;
  float r;
  float operator()(Vec2 p) const {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - r;
  }
  Box bounds() const {
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
  }
};

// A closed polygon (even-odd rule), any winding.
struct Polygon {
  std::vector<Vec2> points;
  float operator()(Vec2 p) const;
  Box bounds() const;
};

// A closed or open chain of points drawn as a stroke `r` half thick with round joints.
struct Polyline {
  std::vector<Vec2> points;
  float r;
  bool closed = true;
  float operator()(Vec2 p) const;
  Box bounds() const;
};

// A band of a ring between two angles (radians, 0 pointing right, growing clockwise on screen).
struct Sector {
  Vec2 c;
  float r_inner, r_outer;
  float angle_from, angle_to;
  float operator()(Vec2 p) const;
  Box bounds() const { return {c.x - r_outer, c.y - r_outer, c.x + r_outer, c.y + r_outer}; }
};

// The band `half_width` wide either side of a shape's edge.
template <class S>
struct Outline {
  S shape;
  float half_width;
  float operator()(Vec2 p) const { return std::abs(shape(p)) - half_width; }
  Box bounds() const { return shape.bounds().Expanded(half_width); }
};
template <class S>
Outline<S> MakeOutline(S shape, float width) {
  return {std::move(shape), width * 0.5f};
}

// The shape grown (or shrunk, for a negative amount) by `amount` pixels.
template <class S>
struct Grow {
  S shape;
  float amount;
  float operator()(Vec2 p) const { return shape(p) - amount; }
  Box bounds() const { return shape.bounds().Expanded(std::max(amount, 0.0f)); }
};
template <class S>
Grow<S> MakeGrow(S shape, float amount) {
  return {std::move(shape), amount};
}

template <class A, class B>
struct Union {
  A a;
  B b;
  float operator()(Vec2 p) const { return std::min(a(p), b(p)); }
  Box bounds() const { return BoxUnion(a.bounds(), b.bounds()); }
};
template <class A, class B>
Union<A, B> MakeUnion(A a, B b) {
  return {std::move(a), std::move(b)};
}

template <class A, class B>
struct Intersection {
  A a;
  B b;
  float operator()(Vec2 p) const { return std::max(a(p), b(p)); }
  Box bounds() const { return BoxIntersection(a.bounds(), b.bounds()); }
};
template <class A, class B>
Intersection<A, B> MakeIntersection(A a, B b) {
  return {std::move(a), std::move(b)};
}

// A minus B.
template <class A, class B>
struct Difference {
  A a;
  B b;
  float operator()(Vec2 p) const { return std::max(a(p), -b(p)); }
  Box bounds() const { return a.bounds(); }
};
template <class A, class B>
Difference<A, B> MakeDifference(A a, B b) {
  return {std::move(a), std::move(b)};
}

// ---- Paints: the colour at a point ----

struct Solid {
  Color color;
  Color operator()(Vec2) const { return color; }
};

struct LinearGradient {
  Vec2 from, to;
  Color c0, c1;
  Color operator()(Vec2 p) const {
    const Vec2 d = to - from;
    const float len2 = glm::dot(d, d);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - from, d) / len2, 0.0f, 1.0f) : 0.0f;
    return Mix(c0, c1, t);
  }
};
// Top-to-bottom gradient over a box.
inline LinearGradient VerticalGradient(const Box& box, const Color& top, const Color& bottom) {
  return {{box.x0, box.y0}, {box.x0, box.y1}, top, bottom};
}

struct RadialGradient {
  Vec2 c;
  float r;
  Color inner, outer;
  Color operator()(Vec2 p) const { return Mix(inner, outer, std::clamp(glm::length(p - c) / r, 0.0f, 1.0f)); }
};

// ---- Filling ----

// Paints `shape` with `paint`; `softness` (pixels, at least 1) is the width of the edge ramp.
// A shape's value never exceeds the true distance to its edge, so a pixel far outside (or deep
// inside) vouches for its neighbours up to that distance: they are skipped (or filled) without
// asking the shape again, and only the pixels near an edge cost a distance each.
template <class S, class F>
void ForEachCovered(const Canvas& canvas, const Box& area, const S& shape, float softness, F covered) {
  constexpr float kSkipSafety = 0.9f;  // share of the vouched distance actually skipped
  const float soft = std::max(softness, 1.0f);
  const float edge = 0.5f * soft;  // beyond ±edge the coverage is 0 or 1
  const Box b = BoxIntersection(BoxIntersection(shape.bounds().Expanded(soft + 1.0f), area), canvas.bounds());
  const int x0 = std::max(static_cast<int>(std::floor(b.x0)), 0), y0 = std::max(static_cast<int>(std::floor(b.y0)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(b.x1)), canvas.width());
  const int y1 = std::min(static_cast<int>(std::ceil(b.y1)), canvas.height());
  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    for (int x = x0; x < x1;) {
      const float d = shape(Vec2(static_cast<float>(x) + 0.5f, py));
      if (d >= edge) {
        x += 1 + static_cast<int>((d - edge) * kSkipSafety);
        continue;
      }
      if (d <= -edge) {
        const int run = std::min(1 + static_cast<int>((-d - edge) * kSkipSafety), x1 - x);
        for (int i = 0; i < run; ++i) covered(x + i, y, 1.0f);
        x += run;
        continue;
      }
      covered(x, y, 0.5f - d / soft);
      ++x;
    }
  }
}

template <class S, class P>
void Fill(Canvas& canvas, const S& shape, const P& paint, float opacity = 1.0f, float softness = 1.0f) {
  ForEachCovered(canvas, canvas.bounds(), shape, softness, [&](int x, int y, float coverage) {
    canvas.Blend(x, y, paint(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)), coverage * opacity);
  });
}

// The coverage of a union of many small parts (the cells of a text, the segments of a line),
// each filled over its own small box and merged by taking the larger coverage; then painted
// once, so overlapping parts never double a see-through colour.
class CoverageMask {
 public:
  CoverageMask(const Canvas& canvas, const Box& area);
  template <class S>
  void Add(const Canvas& canvas, const S& part, float softness) {
    ForEachCovered(canvas, area_, part, softness, [this](int x, int y, float coverage) {
      float& m =
          mask_[static_cast<std::size_t>(y - y0_) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x - x0_)];
      m = std::max(m, coverage);
    });
  }
  template <class P>
  void Paint(Canvas& canvas, const P& paint, float opacity) const {
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const float m = mask_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
        if (m <= 0.0f) continue;
        const Vec2 p(static_cast<float>(x0_ + x) + 0.5f, static_cast<float>(y0_ + y) + 0.5f);
        canvas.Blend(x0_ + x, y0_ + y, paint(p), m * opacity);
      }
    }
  }

 private:
  Box area_;
  int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
  std::vector<float> mask_;
};

template <class P>
void Fill(Canvas& canvas, const Polyline& line, const P& paint, float opacity = 1.0f, float softness = 1.0f) {
  CoverageMask mask(canvas, line.bounds().Expanded(softness + 1.0f));
  const std::size_t n = line.points.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    mask.Add(canvas, Capsule{line.points[i], line.points[i + 1], line.r}, softness);
  if (line.closed && n > 2) mask.Add(canvas, Capsule{line.points[n - 1], line.points[0], line.r}, softness);
  if (n == 1) mask.Add(canvas, Circle{line.points[0], line.r}, softness);
  mask.Paint(canvas, paint, opacity);
}
template <class P>
void Fill(Canvas& canvas, const Grow<Polyline>& grown, const P& paint, float opacity = 1.0f, float softness = 1.0f) {
  Polyline line = grown.shape;
  line.r += grown.amount;
  Fill(canvas, line, paint, opacity, softness);
}

template <class S>
void Fill(Canvas& canvas, const S& shape, const Color& color, float opacity = 1.0f, float softness = 1.0f) {
  Fill(canvas, shape, Solid{color}, opacity, softness);
}

// Polygons (the long stripes of a livery, the silhouettes of icons) are filled by scanlines
// instead: a few sub-rows per pixel row, exact coverage along each, so their cost follows their
// rows and edges rather than their area. Coverage per pixel comes out in `coverage` (0..1).
void PolygonCoverage(const Polygon& polygon, int y, int x0, int x1, std::vector<float>& coverage);

template <class P>
void Fill(Canvas& canvas, const Polygon& polygon, const P& paint, float opacity = 1.0f, float softness = 1.0f) {
  if (softness > 1.0f) {
    // Soft edges need the distance: the general path.
    Fill<Polygon, P>(canvas, polygon, paint, opacity, softness);
    return;
  }
  const Box b = BoxIntersection(polygon.bounds().Expanded(1.0f), canvas.bounds());
  const int x0 = std::max(static_cast<int>(std::floor(b.x0)), 0), y0 = std::max(static_cast<int>(std::floor(b.y0)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(b.x1)), canvas.width());
  const int y1 = std::min(static_cast<int>(std::ceil(b.y1)), canvas.height());
  if (x1 <= x0) return;
  std::vector<float> coverage(static_cast<std::size_t>(x1 - x0));
  for (int y = y0; y < y1; ++y) {
    PolygonCoverage(polygon, y, x0, x1, coverage);
    for (int x = x0; x < x1; ++x) {
      const float c = coverage[static_cast<std::size_t>(x - x0)];
      if (c > 0.0f)
        canvas.Blend(x, y, paint(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)), c * opacity);
    }
  }
}

inline void Fill(Canvas& canvas, const Polyline& line, const Color& color, float opacity = 1.0f,
                 float softness = 1.0f) {
  Fill(canvas, line, Solid{color}, opacity, softness);
}
inline void Fill(Canvas& canvas, const Grow<Polyline>& line, const Color& color, float opacity = 1.0f,
                 float softness = 1.0f) {
  Fill(canvas, line, Solid{color}, opacity, softness);
}
inline void Fill(Canvas& canvas, const Polygon& polygon, const Color& color, float opacity = 1.0f,
                 float softness = 1.0f) {
  Fill(canvas, polygon, Solid{color}, opacity, softness);
}

// A shape with a dark rim and a soft drop shadow: the usual way an icon stands out on any HUD.
template <class S, class P>
void FillWithOutline(Canvas& canvas, const S& shape, const P& paint, const Color& outline, float outline_px,
                     float shadow_px = 0.0f) {
  if (shadow_px > 0.0f) Fill(canvas, MakeGrow(shape, outline_px), WithAlpha(Color::Black(), 0.45f), 1.0f, shadow_px);
  Fill(canvas, MakeGrow(shape, outline_px), outline);
  Fill(canvas, shape, paint);
}

// Regular polygon points (a star when `inner_ratio` < 1 with twice the points).
std::vector<Vec2> StarPoints(Vec2 c, float r_outer, float inner_ratio, int tips, float rotation = 0.0f);
std::vector<Vec2> RegularPolygonPoints(Vec2 c, float r, int sides, float rotation = 0.0f);

}  // namespace assets
