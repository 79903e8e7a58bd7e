/*
 * Each Update first finds the button under the pointer, then lets Esc, Enter and Tab act unless a
 * text field is being edited. Enter and Tab gather the pressable buttons afresh, while Esc
 * searches the canvases and then the handlers outside them. Between frames the hover and the focus
 * are held as instance ids; the pointers in the working lists are not relied on.
 */
#include "engine/ui/Navigation.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/ui/BackHandler.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/TextField.hpp"

namespace engine::ui {
namespace {

bool Answers(const BackHandler& h) { return h.isActiveAndEnabled() && h.on_back; }

// Front to back through one canvas, as taps meet widgets: later children first, each child's
// subtree before its parent; a canvas placed inside is a layer of its own.
BackHandler* FrontmostHandler(Object& object) {
  // An inactive object hides its whole subtree, handlers included.
  if (!object.activeSelf()) return nullptr;
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Object& child = (*it)->object();
    // Back reaches a nested canvas through its own place in the canvas list, so searching it here
    // would ignore its sort order.
    if (child.GetComponent<Canvas>()) continue;
    if (BackHandler* h = FrontmostHandler(child)) return h;
  }
  BackHandler* h = object.GetComponent<BackHandler>();
  return h && Answers(*h) ? h : nullptr;
}

template <class T>
void Collect(Engine& engine, std::vector<T*>& out) {
  out.clear();
  if (Scene* active = engine.scenes().active()) active->FindComponents(out);
  // The surviving scene's components follow the active scene's, which sets the Tab order.
  engine.scenes().persistent().FindComponents(out);
}

}  // namespace

void Navigation::Update(Engine& engine) {
  const Input& input = engine.input();
  // Cleared first, so a frame with no pointer, or with the pointer over a panel or a button that
  // cannot be pressed, has no hovered button.
  hovered_ = 0;
  if (const auto& pointer = input.pointer_position()) {
    const Object* hit = HitTest(engine, *pointer);
    const Control control = hit ? ControlOf(*hit) : Control{};
    if (control.button && control.button->CanPress()) hovered_ = control.button->object().GetInstanceID();
  }
  const bool back = input.KeyPressed(Key::Escape);
  const bool enter = input.KeyPressed(Key::Enter);
  const bool tab = input.KeyPressed(Key::Tab);
  if (!back && !enter && !tab) return;
  if (FocusedField(engine)) return;
  // Enter and Tab list the buttons after Back has run, so they see whatever its handler changed in
  // this frame.
  if (back) Back(engine);
  if (enter) Enter(engine);
  if (tab) Tab(engine);
}

void Navigation::PressableButtons(Engine& engine) {
  Collect(engine, buttons_);
  pressable_.clear();
  for (Button* b : buttons_) {
    if (b->CanPress() && TapReaches(engine, b->object())) pressable_.push_back(b);
  }
}

void Navigation::Back(Engine& engine) {
  // The canvases topmost first, as taps see them.
  CanvasesFrontToBack(engine, canvases_);
  for (Canvas* canvas : canvases_) {
    if (BackHandler* h = FrontmostHandler(canvas->object())) {
      // One press runs one handler, and returning at once means the lists are not read after a
      // call that may change the screens.
      h->on_back();
      return;
    }
  }
  // Then a screen's own way back, on no canvas: the one created last.
  Collect(engine, handlers_);
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    BackHandler* h = *it;
    if (Answers(*h) && !Canvas::Enclosing(h->object())) {
      h->on_back();
      return;
    }
  }
}

void Navigation::Enter(Engine& engine) {
  // A focused button that is now covered or cannot be pressed is not in the list, so Enter falls
  // to the default button though focused_ keeps its id.
  PressableButtons(engine);
  Button* target = nullptr;
  for (Button* b : pressable_) {
    if (b->object().GetInstanceID() == focused_) target = b;
  }
  if (!target) {
    for (Button* b : pressable_) {
      // Without a break, the last default button in the list wins.
      if (b->is_default) target = b;
    }
  }
  if (target) target->Press();
}

void Navigation::Tab(Engine& engine) {
  PressableButtons(engine);
  if (pressable_.empty()) {
    focused_ = 0;
    return;
  }
  auto it = std::find_if(pressable_.begin(), pressable_.end(),
                         [this](const Button* b) { return b->object().GetInstanceID() == focused_; });
  // With buttons A, B and C, Tab goes from A to B and from C back to A; a focus no longer in the
  // list also starts at A.
  it = it == pressable_.end() || std::next(it) == pressable_.end() ? pressable_.begin() : std::next(it);
  focused_ = (*it)->object().GetInstanceID();
}

}  // namespace engine::ui
