#pragma once
// A control the player taps: a menu entry, "buy", the pit-lane buttons in a race. It clicks on its
// own rect (a label or picture inside it is part of it); a button that is not interactable still
// takes the tap, so nothing beneath it clicks either.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine::ui {

class Button : public Component {
 public:
  ListenerToken AddListener(std::function<void()> handler) { return on_click_.AddListener(std::move(handler)); }
  void RemoveListener(ListenerToken token) { on_click_.RemoveListener(token); }
  void RemoveAllListeners() { on_click_.RemoveAllListeners(); }

  // Clicks when the button is on screen (active in hierarchy, enabled) and interactable; the
  // tap, the simulator's scripted player and the tests all come through here.
  bool Press();
  bool CanPress() const;

  // The tint the renderer gives the button's face in its present state.
  const Color& CurrentColor() const { return interactable ? normal_color : disabled_color; }

  bool interactable = true;
  // Enter presses it when no button has the keyboard focus (a screen's "continue" or "accept"):
  // the topmost such button that a tap would reach.
  bool is_default = false;
  Color normal_color = Color::White();
  Color disabled_color = Color::FromBytes(200, 200, 200, 128);
  // Drawn over the face while the mouse pointer rests on a button it would press, and around
  // the button that has the keyboard focus (Tab).
  Color hover_color = Color::FromBytes(255, 255, 255, 72);
  Color focus_color = Color::White();

 private:
  UiEvent<> on_click_;
};

}  // namespace engine::ui
