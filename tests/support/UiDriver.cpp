#include "tests/support/UiDriver.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TextField.hpp"

namespace testing_support {

bool PressButton(engine::Engine& engine, std::string_view object_name_or_path) {
  engine::Object* object = engine.scenes().Find(object_name_or_path);
  if (!object) return false;
  engine::ui::Button* button = object->GetComponent<engine::ui::Button>();
  return button && button->Press();
}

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
  const bool taken = (control.button && control.button->CanPress()) || control.field;
  engine.input().PushTap(canvas_point);
  engine.Step();
  return taken;
}

bool IsShown(engine::Engine& engine, std::string_view object_name_or_path) {
  const engine::Object* object = engine.scenes().Find(object_name_or_path);
  if (!object) return false;
  for (const auto& c : object->components()) {
    const bool graphic =
        dynamic_cast<const engine::ui::Label*>(c.get()) || dynamic_cast<const engine::ui::Image*>(c.get());
    if (graphic && !c->isActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace testing_support
