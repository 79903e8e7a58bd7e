#include "engine/core/Object.hpp"

#include "engine/core/Scene.hpp"

namespace engine {

Object::Object(Scene& scene, std::string name, int instance_id)
    : scene_(&scene), name_(std::move(name)), instance_id_(instance_id), transform_(*this) {}

Object::~Object() = default;

bool Object::IsDestroyed(const Component& c) { return c.destroyed_; }

bool Object::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->object().active_self_) return false;
  }
  return true;
}

void Object::SetActive(bool active) {
  if (active == active_self_) return;
  const bool was = activeInHierarchy();
  active_self_ = active;
  OnHierarchyActiveChanged(was);
}

void Object::OnHierarchyActiveChanged(bool was_active_in_hierarchy) {
  const bool now = activeInHierarchy();
  if (now == was_active_in_hierarchy) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (now) {
      scene_->OnComponentActivated(c);
    } else {
      scene_->OnComponentDeactivated(c);
    }
  }
  // A child follows its parent only where it is itself active.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) {
    Object& o = child->object();
    if (o.active_self_) o.OnHierarchyActiveChanged(was_active_in_hierarchy);
  }
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  scene_->Register(c);
}

Object* Object::FindChild(std::string_view path) const {
  Transform* t = transform_.Find(path);
  return t ? &t->object() : nullptr;
}

}  // namespace engine
