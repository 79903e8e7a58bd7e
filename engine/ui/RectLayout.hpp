#pragma once
// Where a widget sits on its screen, relative to its parent's rect (the enclosing Canvas is the
// whole reference canvas). Anchors are fractions of the parent rect, (0,0) its top-left corner and
// (1,1) its bottom-right: equal anchors pin the widget to one point of the parent, spread anchors
// stretch it with the parent. The widget's size is the anchored span plus `size`; `position`
// moves its pivot away from the anchor point (between the anchors, as weighted by the pivot).
// Objects without a RectLayout take their parent's rect.

#include "engine/core/Component.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

class RectLayout : public Component {
 public:
  RectLayout() = default;
  RectLayout(const Vec2& anchor_min_, const Vec2& anchor_max_, const Vec2& pivot_, const Vec2& size_,
             const Vec2& position_)
      : anchor_min(anchor_min_), anchor_max(anchor_max_), pivot(pivot_), size(size_), position(position_) {}

  // A box of a fixed size whose pivot sits `position` away from one anchor point of the parent.
  RectLayout& Pin(const Vec2& anchor, const Vec2& pivot, const Vec2& size, const Vec2& position);
  // Fills the parent, kept `inset_min` from its left and top edges and `inset_max` from its
  // right and bottom edges (canvas units).
  RectLayout& Stretch(const Vec2& inset_min = Vec2(0.0f), const Vec2& inset_max = Vec2(0.0f));

  // The rect on the reference canvas, computed from the parent chain.
  Rect WorldRect() const;
  // The rect of any object: its own layout's, else its parent's; a Canvas's is the whole canvas.
  static Rect RectOf(const Object& object);
  // The rect that this layout gives inside a parent rect.
  Rect Resolve(const Rect& parent) const;

  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100.0f, 100.0f};  // canvas units added to the anchored span
  Vec2 position{0.0f, 0.0f};  // canvas units from the anchor point to the pivot
};

}  // namespace engine::ui
