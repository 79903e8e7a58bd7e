/*
 * Runs a button's click listeners only while it is interactable, active and enabled.
 */
#include "engine/ui/Button.hpp"

namespace engine::ui {

bool Button::CanPress() const { return interactable && isActiveAndEnabled(); }

bool Button::Press() {
  if (!CanPress()) return false;
  on_click_.Invoke();
  return true;
}

}  // namespace engine::ui
