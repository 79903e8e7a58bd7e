#pragma once
// Sends this frame's taps to the widgets of the loaded scenes. Each tap goes to the topmost
// widget under it that takes taps (an Image or a Label flagged raycast_target, a Button, a
// TextField) across the active canvases of the active and the surviving scene: the higher sort
// order first; within a canvas what draws later (later siblings, children over their parent)
// first. The tap then belongs to the nearest Button or TextField holding that widget: an
// interactable button clicks, a field takes the focus; a tap that lands on a plain panel or on a
// button that is not interactable does nothing, so a panel shields whatever lies beneath it.
// A tap anywhere but on the field being edited ends that editing, before the tap's own click.
// Then the keyboard and the mouse pointer have their turn (Navigation.hpp).

#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class Engine;
class Object;
namespace ui {

class Button;
class Canvas;
class TextField;

// The control a tapped widget belongs to: at most one of the two is set.
struct Control {
  Button* button = nullptr;
  TextField* field = nullptr;
};

// This frame's taps, then the keys and the pointer.
void DispatchInput(Engine& engine);
// This frame's taps only.
void DispatchTaps(Engine& engine);

// The topmost widget that takes a tap at this canvas point; null when the tap meets none.
Object* HitTest(Engine& engine, const Vec2& canvas_point);
// The active canvases of the active and the surviving scene, topmost first, as taps meet them.
void CanvasesFrontToBack(Engine& engine, std::vector<Canvas*>& out);
// Whether a tap at the middle of the control (a button's or a text field's object) reaches it,
// not a panel or another control drawn over it.
bool TapReaches(Engine& engine, const Object& control);
// The nearest enabled Button or TextField on the widget or its ancestors.
Control ControlOf(const Object& widget);
// The text field being edited, if any.
TextField* FocusedField(Engine& engine);
// Ends the editing of every text field being edited but `keep`, as a tap elsewhere does.
void EndEditing(Engine& engine, const TextField* keep = nullptr);

}  // namespace ui
}  // namespace engine
