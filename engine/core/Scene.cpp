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
  component.updates_ = component.updates_ && walked;
  component.late_updates_ = component.late_updates_ && walked;
  if (component.updates_) update_walk_.Reserve(++update_candidates_);
  if (component.late_updates_) late_update_walk_.Reserve(++late_update_candidates_);
  startable_.Reserve(registry_.size());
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
  // Before the component starting now: the walk has passed its place, it starts next frame.
  startable_.Insert(c);
}

void Scene::Unlist(Component& c) {
  if (!c.start_listed_) return;
  c.start_listed_ = false;
  startable_.Remove(c);
}

void Scene::Relist(Component& c) {
  if (!c.updates_ && !c.late_updates_) return;
  const bool walked = c.started_ && c.updating_ && Live(c);
  if (c.updates_) walked ? update_walk_.Insert(c) : update_walk_.Remove(c);
  if (c.late_updates_) walked ? late_update_walk_.Insert(c) : late_update_walk_.Remove(c);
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
  while (Component* c = startable_.Next()) {
    if (c->order_ >= created_before) break;
    if (!c->started_ && Live(*c)) {
      c->started_ = true;
      Relist(*c);
      c->Start();
    }
  }
  startable_.Rewind();
  // The started leave, and those no longer live: they come back when they are live again.
  startable_.EraseIf([](Component* c) {
    if (!c->started_ && Live(*c)) return false;
    c->start_listed_ = false;
    return true;
  });
}

void Scene::RunUpdates() {
  // Components created during the walk have not started: they wait for the next frame.
  while (Component* c = update_walk_.Next()) c->Update();
  update_walk_.Rewind();
}

void Scene::RunLateUpdates() {
  while (Component* c = late_update_walk_.Next()) c->LateUpdate();
  late_update_walk_.Rewind();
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
    Relist(c);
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
    Relist(c);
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
  std::erase_if(pending_awake_, [](const Component* c) { return c->destroyed_; });
  startable_.EraseIf([](const Component* c) { return c->destroyed_; });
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
      // Out of this scene's walks while its place in them is still its creation order here.
      update_walk_.Remove(*c);
      late_update_walk_.Remove(*c);
      if (c->updates_) destination.update_walk_.Reserve(++destination.update_candidates_);
      if (c->late_updates_) destination.late_update_walk_.Reserve(++destination.late_update_candidates_);
      destination.startable_.Reserve(destination.registry_.size());
      // The newest of its new scene.
      const bool was_startable = c->start_listed_;
      Unlist(*c);
      c->order_ = destination.next_order_++;
      if (was_startable) destination.MarkStartable(*c);
      destination.Relist(*c);
    }
  }
}

}  // namespace engine
