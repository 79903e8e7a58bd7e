/*
 * Keeps an object's components and its cached activity in step with the scene. An activity change
 * runs in two passes over the subtree: the first settles the cached flags, the second notifies
 * components, so handlers see the whole subtree already updated.
 */
#include "engine/core/Object.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

Object::Object(Scene& scene, std::string name, int instance_id)
    : scene_(&scene), name_(std::move(name)), instance_id_(instance_id), transform_(*this) {}

Object::~Object() = default;

bool Object::IsDestroyed(const Component& c) { return c.destroyed_; }

void Object::SetLayer(int layer) {
  // Clamped before the comparison: asking for 40 on layer 31 changes nothing.
  layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
  if (layer == layer_) return;
  layer_ = layer;
  // Ray casts keep the layer of every collider in the world at hand.
  scene_->engine().physics().OnLayerChanged(*this);
}

void Object::SetActive(bool active) {
  if (active == active_self_) return;
  active_self_ = active;
  OnHierarchyActiveChanged();
}

void Object::OnHierarchyActiveChanged() {
  RefreshActive();
  FireActiveChanges();
}

void Object::RefreshActive() {
  active_before_ = active_in_hierarchy_;
  const Transform* parent = transform_.parent();
  // Reads the parent's cached flag, so a parent must be refreshed before its children.
  active_in_hierarchy_ = active_self_ && (parent == nullptr || parent->object().active_in_hierarchy_);
  // Where this object did not change, nothing below it did either.
  if (active_before_ == active_in_hierarchy_) return;
  for (const auto& c : components_) scene_->Relist(*c);
  for (Transform* child : transform_.children()) child->object().RefreshActive();
}

void Object::FireActiveChanges() {
  if (active_before_ == active_in_hierarchy_) return;
  const bool now = active_in_hierarchy_;
  // Marked as handled before any handler runs, so a nested walk reaching this object does not fire
  // the same change again.
  active_before_ = now;
  // By index, since a handler that adds a component may reallocate the vector; the component
  // itself stays put on the heap.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (now) {
      scene_->OnComponentActivated(c);
    } else {
      scene_->OnComponentDeactivated(c);
    }
  }
  // By index: a handler may add children while we walk.
  const auto& children = transform_.children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->object().FireActiveChanges();
}

void Object::Attach(std::unique_ptr<Component> component, bool updates, bool late_updates, bool presentation) {
  Component& c = *component;
  // The owner, engine and update flags are filled in before Register, so the scene receives a
  // component that is already linked.
  c.object_ = this;
  c.engine_ = &scene_->engine();
  c.updates_ = updates;
  c.late_updates_ = late_updates;
  c.presentation_ = presentation;
  components_.push_back(std::move(component));
  scene_->Register(c);
}

Object* Object::FindChild(std::string_view path) const {
  Transform* t = transform_.Find(path);
  return t ? &t->object() : nullptr;
}

}  // namespace engine
