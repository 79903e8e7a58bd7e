#pragma once
// A loaded scene: the objects of one screen (a race, a menu) and the per-frame walk over their
// components. Scenes are built by code: a builder registered under the scene's name creates the
// objects, then every component is awoken in creation order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentWalk.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class Engine;
class Scene;

// A template object: a function that builds a fresh copy of it in a scene (a car of a class, a
// list row). Instantiate runs it and places the copy.
using Prefab = std::function<Object&(Scene&, Transform* parent)>;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }

  Object& CreateObject(std::string name, Transform* parent = nullptr);
  Object& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                      Transform* parent = nullptr);
  // Destruction happens at the end of the frame (children with their parent).
  void Destroy(Object& object);
  void Destroy(Component& component);

  // Active objects only, like a player would see them. A name with '/' is a path from a root.
  Object* Find(std::string_view name_or_path) const;
  Object* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
  template <class T>
  T* FindComponent(bool include_inactive = false) const {
    for (Component* c : registry_) {
      if (!c || c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c); t && (include_inactive || c->isActiveAndEnabled())) return t;
    }
    return nullptr;
  }
  template <class T>
  void FindComponents(std::vector<T*>& out, bool include_inactive = false) const {
    for (Component* c : registry_) {
      if (!c || c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c); t && (include_inactive || c->isActiveAndEnabled())) out.push_back(t);
    }
  }
  // A table of `count` positions for objects of this scene to copy theirs into
  // (Transform::MirrorPosition); the scene keeps it as long as any of its objects.
  PositionTable& NewPositionTable(std::size_t count);

  // Root objects in creation order.
  void RootObjects(std::vector<Object*>& out) const;
  std::size_t ObjectCount() const { return objects_.size(); }
  std::size_t ComponentCount() const;

  // Objects and components created between Begin and End are awoken together at End. A batch
  // inside another one (a prefab placed by a scene builder) waits for the outer batch; a batch
  // opened from an Awake (a prefab placed by a waking component) wakes its own objects at its end.
  void BeginCreation() {
    ++creation_depth_;
    batch_starts_.push_back(pending_awake_.size());
  }
  void EndCreation();

  // The frame loop's steps.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();

  // Moves a root object and its subtree into another scene (objects that survive scene loads).
  void TransferTo(Object& root, Scene& destination);

 private:
  friend class Object;
  friend class Component;

  void Register(Component& component);
  void OnComponentActivated(Component& component);
  void MarkStartable(Component& component);
  void Unlist(Component& component);
  // After anything that decides whether the component's Update and LateUpdate are called now
  // changed (started, enabled, its object shown or hidden, destroyed, standing aside): it joins
  // or leaves the frame's walks.
  void Relist(Component& component);
  void OnComponentDeactivated(Component& component);
  void Teardown(Object& object);
  static bool Live(const Component& c);

  Engine& engine_;
  std::string name_;
  // Before the objects: they outlive every object that copies its position into them.
  std::vector<std::unique_ptr<PositionTable>> position_tables_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> registry_;        // creation order; null where destroyed
  // The components whose Update / LateUpdate the frame calls: started and live (enabled in an
  // active object, not destroyed), not standing aside (Component::SetUpdating), of a class that
  // has its own (presentation only when the engine presents), in creation order. A component joins when it becomes all that and leaves
  // when it stops being so, so that the frame calls every one of them without asking each.
  ComponentWalk update_walk_;
  ComponentWalk late_update_walk_;
  std::size_t update_candidates_ = 0;  // components that may join each walk: room kept for them
  std::size_t late_update_candidates_ = 0;
  std::vector<Component*> pending_awake_;
  // The components that may start: live (enabled in an active object, awoken) and not started,
  // in creation order. One enters when it becomes live, so that the frame loop never walks the
  // many components of hidden panels waiting for their first showing.
  ComponentWalk startable_;
  std::uint64_t next_order_ = 0;
  std::vector<std::size_t> batch_starts_;  // where each open batch begins in pending_awake_
  std::vector<Object*> pending_destroy_objects_;
  std::vector<Component*> pending_destroy_components_;
  int creation_depth_ = 0;
  bool tearing_down_ = false;
};

}  // namespace engine
