#pragma once
// The root of a screen's widgets. Screens are laid out on a landscape-phone reference canvas that
// the window scales; a Canvas's rect is always that whole canvas. Several canvases stack by sort
// order: a higher one draws on top and gets taps first (a pause menu over the race HUD). A canvas
// placed inside another one is a layer of its own with its own sort order.

#include "engine/core/Component.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1280.0f;  // canvas units
  static constexpr float kReferenceHeight = 720.0f;  // canvas units
  static constexpr Rect ReferenceRect() { return {0.0f, 0.0f, kReferenceWidth, kReferenceHeight}; }

  Canvas() = default;
  explicit Canvas(int sort_order_) : sort_order(sort_order_) {}

  // The canvas a widget is drawn on: its own, else its nearest ancestor's (null when none).
  static Canvas* Enclosing(const Object& widget);

  int sort_order = 0;
};

}  // namespace engine::ui
