/*
 * Resolves anchors, pivot, size and position into a canvas rect by walking up the parents. Nothing
 * is cached, so a changed field counts from the next call.
 */
#include "engine/ui/RectLayout.hpp"

#include "engine/ui/Canvas.hpp"

namespace engine::ui {

RectLayout& RectLayout::Pin(const Vec2& anchor, const Vec2& pivot_, const Vec2& size_, const Vec2& position_) {
  anchor_min = anchor;
  anchor_max = anchor;
  pivot = pivot_;
  size = size_;
  position = position_;
  return *this;
}

RectLayout& RectLayout::Stretch(const Vec2& inset_min, const Vec2& inset_max) {
  anchor_min = Vec2(0.0f);
  anchor_max = Vec2(1.0f);
  // In a parent 400 wide with insets 10 and 30 and pivot 0.5, size is -40 and position -10: the
  // box runs from 10 to 370. The position depends on the current pivot, so set the pivot before
  // calling this.
  size = -(inset_min + inset_max);
  // The pivot moves from the middle of the parent to the middle of the inset box.
  position = inset_min - (inset_min + inset_max) * pivot;
  return *this;
}

Rect RectLayout::Resolve(const Rect& parent) const {
  const Vec2 origin(parent.x, parent.y);
  const Vec2 extent(parent.width, parent.height);
  const Vec2 corner_min = origin + anchor_min * extent;
  const Vec2 corner_max = origin + anchor_max * extent;
  const Vec2 span = corner_max - corner_min + size;
  const Vec2 pivot_point = corner_min + (corner_max - corner_min) * pivot + position;
  const Vec2 top_left = pivot_point - span * pivot;
  return {top_left.x, top_left.y, span.x, span.y};
}

Rect RectLayout::WorldRect() const { return RectOf(object()); }

Rect RectLayout::RectOf(const Object& object) {
  // A canvas ignores its own parents and layout, and the walk up ends here or at a root object.
  if (object.GetComponent<Canvas>()) return Canvas::ReferenceRect();
  const Transform* parent = object.transform().parent();
  const Rect parent_rect = parent ? RectOf(parent->object()) : Canvas::ReferenceRect();
  const RectLayout* layout = object.GetComponent<RectLayout>();
  return layout ? layout->Resolve(parent_rect) : parent_rect;
}

}  // namespace engine::ui
