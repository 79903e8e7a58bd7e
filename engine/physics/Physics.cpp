#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/Geometry.hpp"

namespace engine {

namespace {

// Vectors reserved at construction, enough for a race (twenty cars with a body and a contact
// volume each, pit and finish volumes, the road) without growing in the first frames.
constexpr std::size_t kExpectedColliders = 64;
constexpr std::size_t kExpectedContacts = 64;

using PairKey = std::uint64_t;

PairKey MakeKey(std::uint32_t low_serial, std::uint32_t high_serial) {
  return (static_cast<PairKey>(low_serial) << 32) | high_serial;
}

// An object and its descendants move as one body: a car's body box and its own contact volume.
bool SameBody(const Object& a, const Object& b) {
  if (&a == &b) return true;
  for (const Transform* t = a.transform().parent(); t; t = t->parent()) {
    if (&t->object() == &b) return true;
  }
  for (const Transform* t = b.transform().parent(); t; t = t->parent()) {
    if (&t->object() == &a) return true;
  }
  return false;
}

template <class T>
auto FindBySerial(std::vector<T*>& list, std::uint32_t serial) {
  return std::lower_bound(list.begin(), list.end(), serial,
                          [](const T* c, std::uint32_t s) { return c->serial() < s; });
}

}  // namespace

struct PhysicsWorld::Impl {
  // A box's world pose for one Step, with its world bounds for the sweep.
  struct BoxProxy {
    Vec3 min;
    Vec3 max;
    OrientedBox box;
    BoxCollider* collider;
    std::uint32_t serial;
    bool trigger;
  };
  struct Contact {
    PairKey key;
    BoxCollider* first;  // the lower serial
    BoxCollider* second;
  };

  // Every list is ordered by serial (a collider gets a higher one each time it joins).
  std::vector<Collider*> colliders;
  std::vector<BoxCollider*> boxes;
  std::vector<MeshCollider*> meshes;
  std::uint32_t next_serial = 1;

  // Reused by every Step.
  std::vector<BoxProxy> proxies;
  std::vector<Contact> contacts;
  std::vector<Contact> fresh;
  std::vector<PairKey> previous;  // sorted keys of the contacts found at the previous Step

  BoxCollider* LiveBox(std::uint32_t serial) {
    auto it = FindBySerial(boxes, serial);
    return it != boxes.end() && (*it)->serial() == serial ? *it : nullptr;
  }

  void Notify(BoxCollider& receiver, std::uint32_t receiver_serial, BoxCollider& other, std::uint32_t other_serial) {
    // Handlers may deactivate objects or add components: the collider list is checked again
    // before every call and the component list is walked by index.
    auto live = [&] { return LiveBox(receiver_serial) == &receiver && LiveBox(other_serial) == &other; };
    if (!live()) return;
    Object& object = receiver.object();
    for (std::size_t i = 0; i < object.components().size(); ++i) {
      Component& c = *object.components()[i];
      if (c.isActiveAndEnabled()) c.OnTriggerEnter(other);
      if (!live()) return;
    }
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  impl_->colliders.reserve(kExpectedColliders);
  impl_->boxes.reserve(kExpectedColliders);
  impl_->meshes.reserve(kExpectedColliders);
  impl_->proxies.reserve(kExpectedColliders);
  impl_->contacts.reserve(kExpectedContacts);
  impl_->fresh.reserve(kExpectedContacts);
  impl_->previous.reserve(kExpectedContacts);
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders that outlive the world (not in a scene of this engine) must not call back.
  for (Collider* c : impl_->colliders) c->world_ = nullptr;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

void PhysicsWorld::Add(Collider& collider) {
  if (collider.world_ == this) return;
  if (collider.world_) collider.world_->Remove(collider);
  collider.world_ = this;
  collider.serial_ = impl_->next_serial++;
  impl_->colliders.push_back(&collider);
  if (collider.shape() == Collider::Shape::Box) {
    impl_->boxes.push_back(static_cast<BoxCollider*>(&collider));
  } else {
    impl_->meshes.push_back(static_cast<MeshCollider*>(&collider));
  }
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.world_ != this) return;
  collider.world_ = nullptr;
  auto drop = [&collider](auto& list) {
    if (auto it = FindBySerial(list, collider.serial_); it != list.end() && *it == &collider) list.erase(it);
  };
  drop(impl_->colliders);
  if (collider.shape() == Collider::Shape::Box) {
    drop(impl_->boxes);
  } else {
    drop(impl_->meshes);
  }
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                           RaycastHit& hit, QueryTriggers triggers) const {
  hit = RaycastHit{};
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(max_distance >= 0.0f)) return false;
  const Vec3 unit_dir = direction / length;
  float best = max_distance;
  Vec3 best_normal(0.0f);
  Collider* best_collider = nullptr;
  auto cast = [&](Collider* c) {
    if ((mask & LayerBit(c->layer())) == 0) return;
    if (c->isTrigger() && triggers == QueryTriggers::Ignore) return;
    float distance = 0.0f;
    Vec3 normal(0.0f);
    if (c->CastShape(origin, unit_dir, best, distance, normal)) {
      best = distance;
      best_normal = normal;
      best_collider = c;
    }
  };
  for (MeshCollider* c : impl_->meshes) cast(c);
  for (BoxCollider* c : impl_->boxes) cast(c);
  if (!best_collider) return false;
  hit.point = origin + unit_dir * best;
  hit.normal = best_normal;
  hit.distance = best;
  hit.collider = best_collider;
  hit.object = &best_collider->object();
  return true;
}

void PhysicsWorld::Step() {
  Impl& w = *impl_;
  w.proxies.clear();
  for (BoxCollider* b : w.boxes) {
    Impl::BoxProxy p;
    p.box = b->worldBox();
    OrientedBoxBounds(p.box, p.min, p.max);
    p.collider = b;
    p.serial = b->serial_;
    p.trigger = b->isTrigger();
    w.proxies.push_back(p);
  }

  // The sweep runs along whichever ground axis the boxes are spread more on: a pack of cars in a
  // turn of the oval shares one x range but not one z range. Centres are taken relative to the
  // first box, which keeps the float sums well conditioned far from the origin.
  Vec3 sum(0.0f);
  Vec3 sum_sq(0.0f);
  for (const Impl::BoxProxy& p : w.proxies) {
    const Vec3 offset = p.box.center - w.proxies.front().box.center;
    sum += offset;
    sum_sq += offset * offset;
  }
  const float count = static_cast<float>(w.proxies.size());
  const int axis = sum_sq.z * count - sum.z * sum.z > sum_sq.x * count - sum.x * sum.x ? 2 : 0;

  // Sort and sweep: only boxes whose spans along the axis meet are tested further.
  std::sort(w.proxies.begin(), w.proxies.end(),
            [axis](const Impl::BoxProxy& a, const Impl::BoxProxy& b) { return a.min[axis] < b.min[axis]; });
  w.contacts.clear();
  const std::size_t n = w.proxies.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Impl::BoxProxy& p = w.proxies[i];
    for (std::size_t j = i + 1; j < n && w.proxies[j].min[axis] <= p.max[axis]; ++j) {
      const Impl::BoxProxy& q = w.proxies[j];
      if (!p.trigger && !q.trigger) continue;
      if (p.max.x < q.min.x || q.max.x < p.min.x || p.max.y < q.min.y || q.max.y < p.min.y || p.max.z < q.min.z ||
          q.max.z < p.min.z) {
        continue;
      }
      if (SameBody(p.collider->object(), q.collider->object())) continue;
      if (!OrientedBoxesOverlap(p.box, q.box)) continue;
      const bool p_first = p.serial < q.serial;
      const Impl::BoxProxy& lo = p_first ? p : q;
      const Impl::BoxProxy& hi = p_first ? q : p;
      w.contacts.push_back({MakeKey(lo.serial, hi.serial), lo.collider, hi.collider});
    }
  }
  std::sort(w.contacts.begin(), w.contacts.end(),
            [](const Impl::Contact& a, const Impl::Contact& b) { return a.key < b.key; });

  // New contacts: those not in the previous Step's sorted set.
  w.fresh.clear();
  std::size_t k = 0;
  for (const Impl::Contact& c : w.contacts) {
    while (k < w.previous.size() && w.previous[k] < c.key) ++k;
    if (k == w.previous.size() || w.previous[k] != c.key) w.fresh.push_back(c);
  }
  w.previous.clear();
  for (const Impl::Contact& c : w.contacts) w.previous.push_back(c.key);

  // Reported from the snapshot: handlers may change the world (see Notify).
  for (std::size_t i = 0; i < w.fresh.size(); ++i) {
    const Impl::Contact c = w.fresh[i];
    const auto first_serial = static_cast<std::uint32_t>(c.key >> 32);
    const auto second_serial = static_cast<std::uint32_t>(c.key & 0xFFFFFFFFu);
    w.Notify(*c.first, first_serial, *c.second, second_serial);
    w.Notify(*c.second, second_serial, *c.first, first_serial);
  }
}

}  // namespace engine
