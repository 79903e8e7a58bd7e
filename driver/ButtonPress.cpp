/*
 * Finds buttons by object name or path and presses the first match that passes every check a tap
 * would face. Candidates come from the active scene, then the persistent one, and pass in turn
 * through visibility, CanPress and TapReaches. The same checks label the list of on-screen buttons
 * that ends each error message.
 */
#include "driver/ButtonPress.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driver {
namespace {

// Whether the object answers to a bare name or to a path from its root.
bool Named(const engine::Object& object, std::string_view name_or_path) {
  // A root object's path is its bare name, so a name without a slash finds it too.
  if (name_or_path.find('/') == std::string_view::npos) return object.name() == name_or_path;
  return ObjectPath(object) == name_or_path;
}

void AllButtons(engine::Engine& engine, std::vector<engine::ui::Button*>& out) {
  if (engine::Scene* active = engine.scenes().active()) active->FindComponents(out, true);
  engine.scenes().persistent().FindComponents(out, true);
}

bool Visible(const engine::ui::Button& button) { return button.isActiveAndEnabled() && IsShown(button.object()); }


std::string OnScreenList(engine::Engine& engine) {
  std::vector<engine::ui::Button*> buttons;
  VisibleButtons(engine, buttons);
  if (buttons.empty()) return "no button is on screen";
  std::string list = "buttons on screen:";
  for (const engine::ui::Button* b : buttons) {
    list += ' ';
    list += b->object().name();
    // Locked is tested first, so a button both locked and covered is listed only as locked.
    if (!b->CanPress()) {
      list += " (locked)";
    } else if (!engine::ui::TapReaches(engine, b->object())) {
      list += " (covered)";
    }
  }
  return list;
}

}  // namespace

bool IsShown(const engine::Object& object) {
  if (!object.activeInHierarchy()) return false;
  for (const auto& c : object.components()) {
    const bool graphic =
        dynamic_cast<const engine::ui::Label*>(c.get()) || dynamic_cast<const engine::ui::Image*>(c.get());
    // Only the object's own components count: a disabled label on a child does not hide it, and an
    // object with no graphic passes.
    if (graphic && !c->enabled()) return false;
  }
  return true;
}

std::string ObjectPath(const engine::Object& object) {
  std::string path = object.name();
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
    // Built from the leaf up: "Comprar" under "Canvas" becomes "Canvas/Comprar".
    path.insert(0, t->object().name() + "/");
  }
  return path;
}

void VisibleButtons(engine::Engine& engine, std::vector<engine::ui::Button*>& out) {
  std::vector<engine::ui::Button*> all;
  AllButtons(engine, all);
  for (engine::ui::Button* b : all) {
    if (Visible(*b)) out.push_back(b);
  }
}

bool PressButton(engine::Engine& engine, std::string_view name_or_path, std::string* error) {
  std::vector<engine::ui::Button*> all;
  AllButtons(engine, all);
  // The flags gather over all buttons of that name, so one hidden duplicate does not stop the
  // search.
  bool known = false, shown = false, covered = false;
  for (engine::ui::Button* b : all) {
    if (!Named(b->object(), name_or_path)) continue;
    known = true;
    if (!Visible(*b)) continue;
    shown = true;
    if (!b->CanPress()) continue;
    if (!engine::ui::TapReaches(engine, b->object())) {
      covered = true;
      continue;
    }
    engine::ui::EndEditing(engine);
    // Pressing can still fail when ending the editing hid the button.
    if (b->Press()) return true;
  }
  if (error) {
    const std::string name(name_or_path);
    // The furthest check reached picks the reason: with one namesake locked and another covered,
    // the message says covered.
    const std::string why = !known     ? "there is no button '" + name + "'"
                            : !shown   ? "the button '" + name + "' is not on screen"
                            : covered  ? "the button '" + name + "' is covered by another widget"
                                       : "the button '" + name + "' cannot be pressed now";
    *error = why + "; " + OnScreenList(engine);
  }
  return false;
}

}  // namespace driver
