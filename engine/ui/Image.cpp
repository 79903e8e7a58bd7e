/*
 * Works out where a picture is drawn from its widget's current layout rect, and clamps the share
 * of the width that is filled.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/ui/RectLayout.hpp"

namespace engine::ui {

// NaN fails the comparison, so it ends as 0 like a negative amount.
void Image::SetFillAmount(float amount) { fill_amount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f; }

Rect Image::DrawRect() const {
  Rect r = RectLayout::RectOf(object());
  if (preserve_aspect && sprite && sprite->w > 0.0f && sprite->h > 0.0f && r.width > 0.0f && r.height > 0.0f) {
    const float aspect = sprite->w / sprite->h;
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      // A 200 by 100 sprite in a 100 by 100 rect gets height 50 and moves down 25.
      const float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  r.width *= fill_amount_;
  return r;
}

}  // namespace engine::ui
