#pragma once
// A screen rectangle in reference-canvas units: origin top-left, y down (the units of taps).

#include "engine/core/Math.hpp"

namespace engine::ui {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Half-open, so a tap on the edge between two neighbouring buttons belongs to one of them.
  // A rect of negative or zero size contains nothing.
  bool Contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
