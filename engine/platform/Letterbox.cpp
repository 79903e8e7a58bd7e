/*
 * Works out where the canvas sits in a window and converts points both ways. Fit picks one scale
 * for both axes and centres the result; ToCanvas and ToWindow undo or apply that same offset and
 * scale, so the box must be fitted again when the window's size changes.
 */
#include "engine/platform/Letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"

namespace engine::platform {

Letterbox Letterbox::Fit(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return Letterbox{0, 0, 0, 0, 0.0f};
  // The tighter axis decides: 1600 × 1200 gives min(1.25, 1.67) = 1.25, so a 1600 × 900 box at y =
  // 150.
  const float scale = std::min(static_cast<float>(window_width) / ui::Canvas::kReferenceWidth,
                               static_cast<float>(window_height) / ui::Canvas::kReferenceHeight);
  Letterbox box;
  box.scale = scale;
  box.width = std::min(window_width, static_cast<int>(std::lround(ui::Canvas::kReferenceWidth * scale)));
  box.height = std::min(window_height, static_cast<int>(std::lround(ui::Canvas::kReferenceHeight * scale)));
  box.x = (window_width - box.width) / 2;
  box.y = (window_height - box.height) / 2;
  return box;
}

std::optional<Vec2> Letterbox::ToCanvas(const Vec2& window_point) const {
  if (width <= 0 || height <= 0 || scale <= 0.0f) return std::nullopt;
  const Vec2 local = window_point - Vec2(static_cast<float>(x), static_cast<float>(y));
  // The right and bottom edges are exclusive: in a box 1600 wide, local x 1600 is already outside.
  if (local.x < 0.0f || local.y < 0.0f || local.x >= static_cast<float>(width) || local.y >= static_cast<float>(height))
    return std::nullopt;
  return local / scale;
}

Vec2 Letterbox::ToWindow(const Vec2& canvas_point) const {
  return Vec2(static_cast<float>(x), static_cast<float>(y)) + canvas_point * scale;
}

}  // namespace engine::platform
