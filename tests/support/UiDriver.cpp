/*
 * Looks an object up afresh on each call and answers a missing one with empty text or false. Tap
 * goes through the engine's input queue, so the engine's own frame delivers it.
 */
#include "tests/support/UiDriver.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TextField.hpp"

namespace testing_support {

std::string LabelText(engine::Engine& engine, std::string_view object_name_or_path) {
  engine::Object* object = engine.scenes().Find(object_name_or_path);
  if (!object) return {};
  const engine::ui::Label* label = object->GetComponentInChildren<engine::ui::Label>();
  return label ? label->text() : std::string();
}

bool Tap(engine::Engine& engine, engine::Vec2 canvas_point) {
  // Judged before the frame, as the frame may unload the widget it hits.
  const engine::Object* hit = engine::ui::HitTest(engine, canvas_point);
  const engine::ui::Control control = hit ? engine::ui::ControlOf(*hit) : engine::ui::Control{};
  // Bare canvas leaves the control empty and gives false, as does a button that cannot be pressed;
  // the tap is still pushed and the frame still runs.
  const bool taken = (control.button && control.button->CanPress()) || control.field;
  engine.input().PushTap(canvas_point);
  engine.Step();
  return taken;
}

bool IsShown(engine::Engine& engine, std::string_view object_name_or_path) {
  const engine::Object* object = engine.scenes().Find(object_name_or_path);
  return object && driver::IsShown(*object);
}

}  // namespace testing_support
