/*
 * Passes a component's changes of state on to its scene, and its timed sequences to the engine's
 * routine scheduler under the component as owner.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

Scene& Component::scene() const { return object_->scene(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing, so the scene hears only of real changes.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  object_->scene().Relist(*this);
  // On an inactive object the flag and the scene's lists change, but no activation is reported.
  if (!object_->activeInHierarchy() || destroyed_) return;
  if (enabled) {
    object_->scene().OnComponentActivated(*this);
  } else {
    object_->scene().OnComponentDeactivated(*this);
  }
}

void Component::SetUpdating(bool updating) {
  // Unlike SetEnabled, this only relists the component and reports no activation.
  if (updating == updating_) return;
  updating_ = updating;
  object_->scene().Relist(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  // A routine cannot run on an inactive object: it would be ended at once anyway.
  if (!object_->activeInHierarchy() || destroyed_) return 0;
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { engine().routines().Stop(id); }
void Component::StopAllRoutines() { engine().routines().StopAll(*this); }

}  // namespace engine
