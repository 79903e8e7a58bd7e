#pragma once
// The 16:9 picture inside the window. The screens are laid out on the 1280 × 720 reference canvas;
// a window of any other shape shows the canvas as large as fits, centred, with black bars on the
// two sides that are left over. Taps are mapped back through the same box, and taps on a bar are
// dropped.

#include <optional>

#include "engine/core/Math.hpp"

namespace engine::platform {

struct Letterbox {
  int x = 0;           // pixels from the window's left edge
  int y = 0;           // pixels from the window's top edge
  int width = 0;       // pixels
  int height = 0;      // pixels
  float scale = 1.0f;  // window pixels per canvas unit

  // The box for a window of this size (pixels); an empty box for an empty window.
  static Letterbox Fit(int window_width, int window_height);

  // Canvas units (origin top-left) for a window point (pixels, origin top-left); none on a bar.
  std::optional<Vec2> ToCanvas(const Vec2& window_point) const;
  // The window pixel for a canvas point.
  Vec2 ToWindow(const Vec2& canvas_point) const;
};

}  // namespace engine::platform
