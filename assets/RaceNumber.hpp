#pragma once
// Race numbers as smooth, bold strokes (round-ended lines and arcs), the way they are painted on
// doors and roofs: the pixel font reads well for words, but a car's number is the one thing a
// player looks for on the track, so it gets figures of its own. Digits only; other characters
// leave a gap.

#include <string_view>
#include <vector>

#include "assets/Raster.hpp"

namespace assets {

class RaceNumberShape {
 public:
  // The digits fitted into `box` and centred there; `weight` is the stroke thickness as a share
  // of a digit's width.
  RaceNumberShape(std::string_view digits, const Box& box, float weight = 0.26f);

  float operator()(Vec2 p) const;
  Box bounds() const { return bounds_; }

  struct Segment {
    Vec2 a, b;
  };
  const std::vector<Segment>& segments() const { return segments_; }
  float radius() const { return radius_; }

 private:
  std::vector<Segment> segments_;
  float radius_ = 0.0f;
  Box bounds_;
};

// Filled stroke by stroke into a mask.
template <class P>
void Fill(Canvas& canvas, const RaceNumberShape& number, const P& paint, float opacity = 1.0f, float softness = 1.0f) {
  CoverageMask mask(canvas, number.bounds().Expanded(number.radius() + softness + 1.0f));
  for (const RaceNumberShape::Segment& s : number.segments())
    mask.Add(canvas, Capsule{s.a, s.b, number.radius()}, softness);
  mask.Paint(canvas, paint, opacity);
}
inline void Fill(Canvas& canvas, const RaceNumberShape& number, const Color& color, float opacity = 1.0f,
                 float softness = 1.0f) {
  Fill(canvas, number, Solid{color}, opacity, softness);
}

}  // namespace assets
