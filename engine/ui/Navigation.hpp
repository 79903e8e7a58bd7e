#pragma once
// The keyboard and the mouse pointer on the screens, beside taps. The mouse pointer resting on a
// button it would press makes that button the hovered one (the renderer tints it). The keys act
// on the widgets a tap could reach: Esc goes back (the topmost BackHandler), Enter presses the
// button with the keyboard focus, else the screen's default button (Button::is_default), Tab
// moves the focus to the next button (the renderer frames it). While a text field is being
// edited these keys are the field's (Enter ends the editing, Esc cancels it). Buttons are kept by
// their object's instance id, so one that goes with its scene leaves nothing behind.
//
// The event system steps it every frame, after the taps; the working lists are kept between
// frames, so a frame allocates nothing once they have grown.

#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class Engine;
class Object;
namespace ui {

class BackHandler;
class Button;
class Canvas;

class Navigation {
 public:
  // Instance id of the object of the button under the mouse pointer, or with the keyboard focus;
  // 0 for none.
  int hovered_id() const { return hovered_; }
  int focused_id() const { return focused_; }

  void Update(Engine& engine);

 private:
  // The buttons a tap would press now, in creation order.
  void PressableButtons(Engine& engine);
  void Back(Engine& engine);
  void Enter(Engine& engine);
  void Tab(Engine& engine);

  int hovered_ = 0;
  int focused_ = 0;
  std::vector<Button*> buttons_;
  std::vector<Button*> pressable_;
  std::vector<BackHandler*> handlers_;
  std::vector<Canvas*> canvases_;
};

}  // namespace ui
}  // namespace engine
