#pragma once
// A picture or a flat panel on a screen: a team logo, a button's face, a background that blocks
// taps to the screen behind it, a fuel or tyre bar (filled from the left by `fill_amount`).

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

class Image : public Component {
 public:
  Image() = default;
  explicit Image(const Color& color_) : color(color_) {}
  Image(std::shared_ptr<Sprite> sprite_, const Color& color_ = Color::White())
      : sprite(std::move(sprite_)), color(color_) {}

  float fill_amount() const { return fill_amount_; }
  // Kept within 0..1: the filled share of the width, from the left edge.
  void SetFillAmount(float amount);

  // Where the picture lands inside the widget's rect: fitted and centred when it keeps its
  // aspect, cut at the fill amount.
  Rect DrawRect() const;

  std::shared_ptr<Sprite> sprite;  // none: a flat panel of `color`
  Color color = Color::White();
  bool raycast_target = true;
  bool preserve_aspect = false;

 private:
  float fill_amount_ = 1.0f;
};

}  // namespace engine::ui
