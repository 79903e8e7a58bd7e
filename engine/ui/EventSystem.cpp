/*
 * Turns taps into button presses and text field focus. Each tap is tested against the canvases
 * from front to back, and from the frontmost object that takes it the code climbs to the nearest
 * enabled control. Editing then ends in the other fields before the button is pressed or the field
 * focused. The searches cover the active scene, if there is one, and the persistent one, and
 * refill working lists kept per thread.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Navigation.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextField.hpp"

namespace engine::ui {
namespace {

struct Layer {
  Canvas* canvas = nullptr;
  int sort_order = 0;
  int sequence = 0;  // active scene first, then the surviving one; creation order within each
};

// Working lists kept between taps so that a tap costs no allocation once they have grown.
struct Scratch {
  std::vector<Canvas*> canvases;
  std::vector<Canvas*> front_to_back;
  std::vector<Layer> layers;
  std::vector<TextField*> fields;
};

Scratch& scratch() {
  thread_local Scratch lists;
  return lists;
}

// One enabled component that takes taps is enough. A picture or label with raycast_target set
// blocks what lies beneath it even when no button is attached.
bool TakesTaps(const Object& object) {
  for (const auto& owned : object.components()) {
    const Component& c = *owned;
    if (!c.isActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(&c)) {
      if (image->raycast_target) return true;
    } else if (const auto* label = dynamic_cast<const Label*>(&c)) {
      if (label->raycast_target) return true;
    } else if (dynamic_cast<const Button*>(&c) || dynamic_cast<const TextField*>(&c)) {
      return true;
    }
  }
  return false;
}

// Front to back through one canvas: later children first, each child's subtree before its parent.
// A canvas placed inside is a layer of its own and is walked on its own.
Object* FrontmostIn(Object& object, const Rect& parent_rect, const Vec2& point, bool is_layer_root) {
  // Returning here takes the whole subtree out of reach, not just this object.
  if (!object.activeSelf()) return nullptr;
  Rect rect = parent_rect;
  // A canvas keeps the full rect it was given, so a RectLayout on the same object is not
  // consulted.
  if (!is_layer_root) {
    if (const RectLayout* layout = object.GetComponent<RectLayout>()) rect = layout->Resolve(parent_rect);
  }
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Object& child = (*it)->object();
    if (child.GetComponent<Canvas>()) continue;
    // Children are tried before this object's own rect is tested, so a child that overhangs its
    // parent can still be hit.
    if (Object* hit = FrontmostIn(child, rect, point, false)) return hit;
  }
  return rect.Contains(point) && TakesTaps(object) ? &object : nullptr;
}

}  // namespace

void CanvasesFrontToBack(Engine& engine, std::vector<Canvas*>& out) {
  Scratch& lists = scratch();
  lists.canvases.clear();
  if (Scene* active = engine.scenes().active()) active->FindComponents(lists.canvases);
  engine.scenes().persistent().FindComponents(lists.canvases);
  lists.layers.clear();
  for (Canvas* canvas : lists.canvases) {
    // The sequence is the position in the search result, so canvases with sort orders 0, 5, 5 get
    // 0, 1, 2 and come out third, second, first.
    lists.layers.push_back({canvas, canvas->sort_order, static_cast<int>(lists.layers.size())});
  }
  // Topmost first: the higher sort order, then the canvas that draws later.
  std::sort(lists.layers.begin(), lists.layers.end(), [](const Layer& a, const Layer& b) {
    return a.sort_order != b.sort_order ? a.sort_order > b.sort_order : a.sequence > b.sequence;
  });
  out.clear();
  for (const Layer& layer : lists.layers) out.push_back(layer.canvas);
}

Object* HitTest(Engine& engine, const Vec2& canvas_point) {
  std::vector<Canvas*>& canvases = scratch().front_to_back;
  CanvasesFrontToBack(engine, canvases);
  for (Canvas* canvas : canvases) {
    if (Object* hit = FrontmostIn(canvas->object(), Canvas::ReferenceRect(), canvas_point, true)) return hit;
  }
  return nullptr;
}

// Tests only the centre of the control's rect: a control covered there counts as out of reach even
// if its edges show. A hit on a label inside the control counts, because ControlOf climbs from the
// label to it.
bool TapReaches(Engine& engine, const Object& control) {
  const Object* hit = HitTest(engine, RectLayout::RectOf(control).center());
  if (!hit) return false;
  const Control c = ControlOf(*hit);
  const Component* reached = c.button;
  if (!reached) reached = c.field;
  return reached && &reached->object() == &control;
}

TextField* FocusedField(Engine& engine) {
  std::vector<TextField*>& fields = scratch().fields;
  fields.clear();
  if (Scene* active = engine.scenes().active()) active->FindComponents(fields);
  engine.scenes().persistent().FindComponents(fields);
  for (TextField* field : fields) {
    if (field->focused()) return field;
  }
  return nullptr;
}

// A null keep ends the editing in every focused field found.
void EndEditing(Engine& engine, const TextField* keep) {
  std::vector<TextField*>& fields = scratch().fields;
  fields.clear();
  if (Scene* active = engine.scenes().active()) active->FindComponents(fields);
  engine.scenes().persistent().FindComponents(fields);
  for (TextField* field : fields) {
    if (field != keep && field->focused()) field->EndEdit();
  }
}

// A disabled control is passed over and the climb goes on to its ancestors. A button that is
// merely not interactable stops the climb, so the tap ends there and Press refuses it. On an
// object with both kinds enabled, the button wins.
Control ControlOf(const Object& widget) {
  for (const Transform* t = &widget.transform(); t; t = t->parent()) {
    const Object& o = t->object();
    if (Button* button = o.GetComponent<Button>(); button && button->enabled()) return {button, nullptr};
    if (TextField* field = o.GetComponent<TextField>(); field && field->enabled()) return {nullptr, field};
  }
  return {};
}

void DispatchInput(Engine& engine) {
  // Taps go first, so navigation works on the state their handlers left.
  DispatchTaps(engine);
  engine.navigation().Update(engine);
}

void DispatchTaps(Engine& engine) {
  const std::vector<Vec2>& taps = engine.input().taps();
  // A handler may push taps of its own: those count from the next frame on.
  const std::size_t count = taps.size();
  // Walked by index, because a push from a handler may reallocate the list and invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 tap = taps[i];
    const Object* hit = HitTest(engine, tap);
    const Control control = hit ? ControlOf(*hit) : Control{};
    // Comes before the press, so a click handler runs after the edited field has ended its edit. A
    // tap on nothing or on a button passes null and ends all editing, while a tap on the field
    // being edited leaves it focused.
    EndEditing(engine, control.field);
    if (control.button) {
      control.button->Press();
    } else if (control.field) {
      control.field->Focus();
    }
  }
}

}  // namespace engine::ui
