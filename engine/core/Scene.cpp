#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
  // Unloading: every live component is disabled, then destroyed, in creation order.
  tearing_down_ = true;
  for (Component* c : registry_) {
    if (c && c->enabled_called_) {
      c->enabled_called_ = false;
      c->OnDisable();
    }
  }
  for (Component* c : registry_) {
    if (!c) continue;
    engine_.routines().StopAll(*c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
  }
  registry_.clear();
  objects_.clear();
}

bool Scene::Live(const Component& c) {
  return c.enabled_ && c.awoken_ && !c.destroyed_ && c.object_->activeInHierarchy();
}

std::size_t Scene::ComponentCount() const {
  return static_cast<std::size_t>(std::count_if(registry_.begin(), registry_.end(),
                                                [](const Component* c) { return c && !c->destroyed_; }));
}

PositionTable& Scene::NewPositionTable(std::size_t count) {
  return *position_tables_.emplace_back(std::make_unique<PositionTable>(count));
}

Object& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name), engine_.NextInstanceId()));
  Object& o = *objects_.back();
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

Object& Scene::Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
  BeginCreation();
  Object& o = prefab(*this, parent);
  o.transform().SetPosition(position);
  o.transform().SetRotation(rotation);
  EndCreation();
  return o;
}

void Scene::Register(Component& component) {
  registry_.push_back(&component);
  // Presentation left out of the frame walk for good: the engine's choice is made at its creation.
  const bool walked = !component.presentation_ || engine_.config().presentation;
  if (component.updates_ && walked) updaters_.push_back(&component);
  if (component.late_updates_ && walked) late_updaters_.push_back(&component);
  component.order_ = next_order_++;
  if (creation_depth_ > 0) {
    pending_awake_.push_back(&component);
  } else if (component.object_->activeInHierarchy()) {
    OnComponentActivated(component);
  }
}

void Scene::EndCreation() {
  if (creation_depth_ == 0) return;
  const std::size_t start = batch_starts_.back();
  batch_starts_.pop_back();
  if (--creation_depth_ > 0) return;
  // Awake (and OnEnable) may create more objects: those join the same walk.
  for (std::size_t i = start; i < pending_awake_.size(); ++i) {
    Component& c = *pending_awake_[i];
    if (!c.destroyed_ && c.object_->activeInHierarchy()) OnComponentActivated(c);
  }
  pending_awake_.resize(start);
}

void Scene::OnComponentActivated(Component& c) {
  if (c.destroyed_ || tearing_down_) return;
  if (!c.awoken_) {
    // Inside a creation batch everything is awoken together at its end.
    if (creation_depth_ > 0) return;
    c.awoken_ = true;
    c.Awake();
    if (c.destroyed_ || !c.object_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabled_called_) {
    c.enabled_called_ = true;
    c.OnEnable();
  }
  // Its scene now: an Awake may have moved its object to the scene kept across loads.
  if (Live(c)) c.object_->scene().MarkStartable(c);
}

void Scene::MarkStartable(Component& c) {
  if (c.started_ || c.start_listed_) return;
  c.start_listed_ = true;
  // In creation order: most join at the end, being the newest.
  auto at = std::upper_bound(startable_.begin(), startable_.end(), c.order_,
                             [](std::uint64_t order, const Component* other) { return order < other->order_; });
  const auto index = static_cast<std::size_t>(at - startable_.begin());
  startable_.insert(at, &c);
  // Before the component starting now: the walk has passed its place, it starts next frame.
  if (starting_ && index < start_next_) ++start_next_;
}

void Scene::Unlist(Component& c) {
  if (!c.start_listed_) return;
  c.start_listed_ = false;
  auto at = std::find(startable_.begin(), startable_.end(), &c);
  if (at == startable_.end()) return;
  const auto index = static_cast<std::size_t>(at - startable_.begin());
  startable_.erase(at);
  if (starting_ && index < start_next_) --start_next_;
}

void Scene::OnComponentDeactivated(Component& c) {
  if (c.enabled_called_) {
    c.enabled_called_ = false;
    c.OnDisable();
  }
  // Routines end with their object's activity, not with the component's enabled flag.
  if (!c.object_->activeInHierarchy()) engine_.routines().StopAll(c);
}

void Scene::RunStarts() {
  if (startable_.empty()) return;
  // In creation order, as if every component of the scene were walked: one that becomes live
  // during the walk starts in it when its place is still ahead, and one created during it waits
  // for the next frame.
  const std::uint64_t created_before = next_order_;
  starting_ = true;
  for (start_next_ = 0; start_next_ < startable_.size();) {
    Component* c = startable_[start_next_++];
    if (c->order_ >= created_before) break;
    if (!c->started_ && Live(*c)) {
      c->started_ = true;
      c->Start();
    }
  }
  starting_ = false;
  // The started leave, and those no longer live: they come back when they are live again.
  std::erase_if(startable_, [](Component* c) {
    if (!c->started_ && Live(*c)) return false;
    c->start_listed_ = false;
    return true;
  });
}

void Scene::RunUpdates() {
  // Components added during the walk have not started: they wait for the next frame.
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (c->started_ && Live(*c)) c->Update();
  }
}

void Scene::RunLateUpdates() {
  const std::size_t count = late_updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = late_updaters_[i];
    if (c->started_ && Live(*c)) c->LateUpdate();
  }
}

void Scene::Destroy(Object& object) {
  if (object.destroyed_) return;
  pending_destroy_objects_.push_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyed_) return;
  pending_destroy_components_.push_back(&component);
}

void Scene::Teardown(Object& object) {
  // Children first are not required; disable the whole subtree, then destroy it.
  for (Transform* child : object.transform().children()) Teardown(child->object());
  object.destroyed_ = true;
  for (auto& owned : object.components_) {
    Component& c = *owned;
    if (c.destroyed_) continue;
    if (c.enabled_called_) {
      c.enabled_called_ = false;
      c.OnDisable();
    }
    engine_.routines().StopAll(c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
  }
}

void Scene::FlushDestroyed() {
  if (pending_destroy_objects_.empty() && pending_destroy_components_.empty()) return;
  // Components destroyed on their own.
  for (std::size_t i = 0; i < pending_destroy_components_.size(); ++i) {
    Component& c = *pending_destroy_components_[i];
    if (c.destroyed_) continue;
    if (c.enabled_called_) {
      c.enabled_called_ = false;
      c.OnDisable();
    }
    engine_.routines().StopAll(c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
  }
  for (std::size_t i = 0; i < pending_destroy_objects_.size(); ++i) {
    Object& o = *pending_destroy_objects_[i];
    if (!o.destroyed_) Teardown(o);
  }
  pending_destroy_components_.clear();
  pending_destroy_objects_.clear();

  // Drop destroyed components from the walk and from their objects, then the destroyed objects.
  registry_.erase(std::remove_if(registry_.begin(), registry_.end(),
                                 [](Component* c) { return c == nullptr || c->destroyed_; }),
                  registry_.end());
  std::erase_if(updaters_, [](const Component* c) { return c->destroyed_; });
  std::erase_if(late_updaters_, [](const Component* c) { return c->destroyed_; });
  std::erase_if(pending_awake_, [](const Component* c) { return c->destroyed_; });
  std::erase_if(startable_, [](const Component* c) { return c->destroyed_; });
  for (auto& o : objects_) {
    auto& comps = o->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroyed_; }),
                comps.end());
  }
  for (auto& o : objects_) {
    if (o->destroyed_) o->transform().DetachFromParent();
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
}

Object* Scene::Find(std::string_view name_or_path) const {
  const std::size_t slash = name_or_path.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view root = name_or_path.substr(0, slash);
    for (const auto& o : objects_) {
      if (o->destroyed_ || o->transform().parent() || o->name() != root) continue;
      Object* found = o->FindChild(name_or_path.substr(slash + 1));
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->name() == name_or_path && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
}

void Scene::RootObjects(std::vector<Object*>& out) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && !o->transform().parent()) out.push_back(o.get());
  }
}

void Scene::TransferTo(Object& root, Scene& destination) {
  if (&destination == this) return;
  root.transform().SetParent(nullptr, true);
  std::vector<Object*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->object());
  }
  for (Object* o : subtree) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    if (it == objects_.end()) continue;
    destination.objects_.push_back(std::move(*it));
    objects_.erase(it);
    o->scene_ = &destination;
    o->transform().MirrorPosition(nullptr);  // its table stays with this scene
    for (auto& c : o->components_) {
      auto r = std::find(registry_.begin(), registry_.end(), c.get());
      if (r != registry_.end()) registry_.erase(r);
      destination.registry_.push_back(c.get());
      auto move_to = [&c](std::vector<Component*>& from, std::vector<Component*>& to) {
        if (auto u = std::find(from.begin(), from.end(), c.get()); u != from.end()) {
          from.erase(u);
          to.push_back(c.get());
        }
      };
      move_to(updaters_, destination.updaters_);
      move_to(late_updaters_, destination.late_updaters_);
      // The newest of its new scene.
      const bool was_startable = c->start_listed_;
      Unlist(*c);
      c->order_ = destination.next_order_++;
      if (was_startable) destination.MarkStartable(*c);
    }
  }
}

}  // namespace engine
