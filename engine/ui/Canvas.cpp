/*
 * Finds a widget's canvas by climbing from the widget itself through its parents.
 */
#include "engine/ui/Canvas.hpp"

namespace engine::ui {

Canvas* Canvas::Enclosing(const Object& widget) {
  for (const Transform* t = &widget.transform(); t; t = t->parent()) {
    if (Canvas* c = t->object().GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

}  // namespace engine::ui
