#pragma once
// A behaviour attached to an object. The frame loop calls, in this order:
//   Awake        once, when the component first exists in an active object ("at creation"; objects
//                built by a scene builder or a prefab are all created first, then awoken in
//                creation order, so Awake may look up its siblings)
//   OnEnable     each time it becomes active and enabled (right after Awake the first time)
//   Start        once, before its first Update
//   Update       once per frame, components in creation order
//   (routines)   timed sequences resume after all updates
//   LateUpdate   once per frame after all updates (cameras that follow a car)
//   OnDisable    each time it stops being active and enabled; its routines end then
//   OnDestroy    when it or its object is destroyed, or its scene unloaded
//   OnTriggerEnter(other) when one of its object's trigger colliders first touches another one.
// A presentation component (PresentationComponent.hpp) gets no Update or LateUpdate in an engine
// that presents nothing.

#include <cstdint>

#include "engine/core/Routine.hpp"

namespace engine {

class Collider;
class Engine;
class Object;
class Scene;
class Transform;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const { return *engine_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  // Whether the frame calls this component's Update and LateUpdate (yes unless it says otherwise).
  // A component with nothing to do for a while stands aside until something gives it work again,
  // which is cheaper than being called to find nothing: unlike SetEnabled(false) nothing else
  // changes (no OnDisable, it stays enabled to whoever asks, its routines go on). Given work
  // before the frame's walk has passed its place, it is called in that frame.
  void SetUpdating(bool updating);

 private:
  friend class ComponentWalk;
  friend class Object;
  friend class Scene;

  Object* object_ = nullptr;
  Engine* engine_ = nullptr;  // its object's scene's, kept at hand: most updates read the clock
  // Whether the class has an Update or a LateUpdate of its own (see OverridesUpdate in Object.hpp)
  // that its engine calls: the frame loop walks only those, and most components (colliders,
  // renderers, waypoints) have neither.
  bool updates_ = false;
  bool late_updates_ = false;
  bool presentation_ = false;  // a PresentationComponent
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabled_called_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool destroyed_ = false;
  bool start_listed_ = false;  // in its scene's list of components that may start
  bool updating_ = true;       // see SetUpdating
  std::uint64_t order_ = 0;    // creation order in its scene (see Scene::Register)
};

}  // namespace engine

#include "engine/core/Object.hpp"

inline engine::Transform& engine::Component::transform() const { return object_->transform(); }

template <class T>
T* engine::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
