#pragma once
// Everything in a scene is an Object: a car, a waypoint, a button, the race controllers' holder.
// It has a name, a tag, a layer (0..31), an active flag, a Transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Transform.hpp"

namespace engine {

class Component;
class Scene;

// Whether a component class has an Update / LateUpdate of its own, known from the class when it is
// added (nothing is learnt at run time): a class that does not declare one, nor does any base
// between it and Component, names Component's own here.
template <class T>
inline constexpr bool OverridesUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
inline constexpr bool OverridesLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

class PresentationComponent;

class Object {
 public:
  Object(Scene& scene, std::string name, int instance_id);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Stable for the object's life and unique in the run.
  int GetInstanceID() const { return instance_id_; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned), OverridesUpdate<T>, OverridesLateUpdate<T>, std::is_base_of_v<PresentationComponent, T>);
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(*c)) out.push_back(t);
    }
  }
  // This object's component or the first one found depth-first among its descendants.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->object().GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (Transform* child : transform_.children()) child->object().GetComponentsInChildren<T>(out, include_inactive);
  }

  // A descendant by name or path ("GrupoMesh/Carroceria"), active or not.
  Object* FindChild(std::string_view path) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component, bool updates, bool late_updates, bool presentation);
  static bool IsDestroyed(const Component& c);
  // After this object's activity or parent changed: recomputes the cached activity of the subtree,
  // then fires enable/disable where it changed.
  void OnHierarchyActiveChanged();
  void RefreshActive();
  void FireActiveChanges();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int instance_id_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;  // cached: active itself and every ancestor active
  bool active_before_ = true;        // the cached value before the last refresh
  bool destroyed_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.hpp"
#include "engine/core/PresentationComponent.hpp"
