#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/Geometry.hpp"

namespace engine {

namespace {

// Vectors reserved at construction, enough for a race (twenty cars with a body and a contact
// volume each, pit and finish volumes, the road) without growing in the first frames.
constexpr std::size_t kExpectedColliders = 64;
constexpr std::size_t kExpectedContacts = 64;
// The loose neighbour search of the trigger step widens each box's reach by this factor
// (dimensionless) and by this much per unit of distance from the world origin, far above the
// rounding of the exact bounds it stands in for.
constexpr float kReachSlack = 1.001f;
constexpr float kRoundingPerUnit = 1e-5f;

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
  // A box for one Step. Its world box is worked out only when a loose neighbour search finds
  // another box near enough to touch it: most cars of a race are far from every other car.
  struct BoxProxy {
    Vec3 position;  // the object's world position
    float reach;    // the box's world bounds lie within this distance of position, along each axis
    Quat rotation;  // the object's world rotation and scale, for its exact box
    Vec3 scale;
    BoxCollider* collider;
    std::uint32_t serial;
    bool trigger;
    bool has_box;
    OrientedBox box;
    Vec3 min;
    Vec3 max;
  };
  // A proxy's loose span along the sweep axis, with its span along the other ground axis and its
  // trigger flag beside it: the sweep turns away most pairs without reaching for the proxies.
  struct SweepSpan {
    float low;
    float high;
    float other_low;
    float other_high;
    std::uint32_t proxy;
    bool trigger;
  };
  struct Contact {
    PairKey key;
    BoxCollider* first;  // the lower serial
    BoxCollider* second;
  };

  // What a ray cast asks of a collider before its shape: its object's layer and whether it is a
  // trigger, kept beside the list so that most colliders are turned away without being reached.
  struct RayFilter {
    LayerMask layer;
    bool trigger;
  };
  // A list of one shape, ordered by serial, with the filters by the same index and the layers
  // its colliders are on (a ray on other layers skips the whole list: a ground ray, the boxes).
  template <class T>
  struct ShapeList {
    std::vector<T*> members;
    std::vector<RayFilter> filters;
    std::array<int, 32> per_layer{};
    std::array<int, 32> solid_per_layer{};  // the same, triggers left out
    LayerMask layers = 0;
    std::uint64_t changes = 0;  // joins and leaves

    void Count(const RayFilter& f, int change) {
      const auto at = static_cast<std::size_t>(std::countr_zero(f.layer));
      int& n = per_layer[at];
      n += change;
      layers = n > 0 ? layers | f.layer : layers & ~f.layer;
      if (!f.trigger) solid_per_layer[at] += change;
    }
    std::size_t SolidOn(LayerMask mask) const {
      std::size_t n = 0;
      for (LayerMask rest = mask & layers; rest != 0; rest &= rest - 1) {
        n += static_cast<std::size_t>(solid_per_layer[static_cast<std::size_t>(std::countr_zero(rest))]);
      }
      return n;
    }
    void Add(T& c) {
      ++changes;
      members.push_back(&c);
      filters.push_back({LayerBit(c.layer()), c.isTrigger()});
      Count(filters.back(), 1);
    }
    void Remove(const Collider& c) {
      auto it = FindBySerial(members, c.serial());
      if (it == members.end() || *it != &c) return;
      ++changes;
      const auto at = it - members.begin();
      Count(filters[static_cast<std::size_t>(at)], -1);
      members.erase(it);
      filters.erase(filters.begin() + at);
    }
    // After the collider's layer or trigger flag changed.
    void Refresh(const Collider& c) {
      auto it = FindBySerial(members, c.serial());
      if (it == members.end() || *it != &c) return;
      RayFilter& f = filters[static_cast<std::size_t>(it - members.begin())];
      Count(f, -1);
      f = {LayerBit(c.layer()), c.isTrigger()};
      Count(f, 1);
    }
  };

  // Every list is ordered by serial (a collider gets a higher one each time it joins).
  std::vector<Collider*> colliders;
  ShapeList<BoxCollider> boxes;
  ShapeList<MeshCollider> meshes;
  std::uint32_t next_serial = 1;
  std::uint64_t membership = 0;  // see shapesStamp

  // Reused by every Step.
  std::vector<BoxProxy> proxies;
  std::vector<SweepSpan> spans;
  // The proxies in the order the last sweep sorted them: cars keep their order along the track
  // from one frame to the next, so sorting from there is a short insertion sort. Started afresh
  // when a box joins or leaves.
  std::vector<std::uint32_t> sweep_order;
  std::uint64_t sweep_order_changes = 0;  // boxes.changes when sweep_order was started
  std::vector<Contact> contacts;
  std::vector<Contact> fresh;
  std::vector<PairKey> previous;  // sorted keys of the contacts found at the previous Step

  void Refresh(const Collider& c) {
    ++membership;
    if (c.shape() == Collider::Shape::Box) {
      boxes.Refresh(c);
    } else {
      meshes.Refresh(c);
    }
  }

  BoxCollider* LiveBox(std::uint32_t serial) {
    auto it = FindBySerial(boxes.members, serial);
    return it != boxes.members.end() && (*it)->serial() == serial ? *it : nullptr;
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
  impl_->boxes.members.reserve(kExpectedColliders);
  impl_->boxes.filters.reserve(kExpectedColliders);
  impl_->meshes.members.reserve(kExpectedColliders);
  impl_->meshes.filters.reserve(kExpectedColliders);
  impl_->proxies.reserve(kExpectedColliders);
  impl_->spans.reserve(kExpectedColliders);
  impl_->sweep_order.reserve(kExpectedColliders);
  impl_->contacts.reserve(kExpectedContacts);
  impl_->fresh.reserve(kExpectedContacts);
  impl_->previous.reserve(kExpectedContacts);
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders that outlive the world (not in a scene of this engine) must not call back.
  for (Collider* c : impl_->colliders) c->world_ = nullptr;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

std::size_t PhysicsWorld::solidCollidersOn(LayerMask mask) const {
  return impl_->boxes.SolidOn(mask) + impl_->meshes.SolidOn(mask);
}

std::size_t PhysicsWorld::solidBoxesOn(LayerMask mask) const { return impl_->boxes.SolidOn(mask); }

std::uint64_t PhysicsWorld::shapesStamp() const { return impl_->membership; }

void PhysicsWorld::OnShapeChanged() { ++impl_->membership; }

void PhysicsWorld::Add(Collider& collider) {
  if (collider.world_ == this) return;
  if (collider.world_) collider.world_->Remove(collider);
  collider.world_ = this;
  collider.serial_ = impl_->next_serial++;
  ++impl_->membership;
  impl_->colliders.push_back(&collider);
  if (collider.shape() == Collider::Shape::Box) {
    impl_->boxes.Add(static_cast<BoxCollider&>(collider));
  } else {
    impl_->meshes.Add(static_cast<MeshCollider&>(collider));
  }
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.world_ != this) return;
  collider.world_ = nullptr;
  ++impl_->membership;
  auto& all = impl_->colliders;
  if (auto it = FindBySerial(all, collider.serial_); it != all.end() && *it == &collider) all.erase(it);
  if (collider.shape() == Collider::Shape::Box) {
    impl_->boxes.Remove(collider);
  } else {
    impl_->meshes.Remove(collider);
  }
}

void PhysicsWorld::OnLayerChanged(const Object& object) {
  for (const auto& component : object.components()) {
    if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world_ == this) impl_->Refresh(*c);
  }
}

void PhysicsWorld::OnTriggerChanged(Collider& collider) {
  if (collider.world_ == this) impl_->Refresh(collider);
}

namespace {

// A ray straight down (a car's ground ray, twenty a frame) has a unit direction already, and the
// road's grid reads it without a walk.
bool StraightDown(const Vec3& direction) { return direction.x == 0.0f && direction.z == 0.0f && direction.y == -1.0f; }

// The ray's unit direction; false for a ray that finds nothing.
bool UnitDirection(const Vec3& direction, bool down, float max_distance, Vec3& unit_dir) {
  const float length = down ? 1.0f : glm::length(direction);
  if (!(length > 0.0f) || !(max_distance >= 0.0f)) return false;
  unit_dir = down ? direction : direction / length;
  return true;
}

void FillHit(const Vec3& origin, const Vec3& unit_dir, float distance, const Vec3& normal, Collider& collider,
             RaycastHit& hit) {
  hit.point = origin + unit_dir * distance;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = &collider;
  hit.object = &collider.object();
}

}  // namespace

bool PhysicsWorld::RaycastAmong(std::span<BoxCollider* const> boxes, const Vec3& origin, const Vec3& direction,
                                float max_distance, LayerMask mask, RaycastHit& hit) const {
  hit = RaycastHit{};
  Vec3 unit_dir;
  if (!UnitDirection(direction, StraightDown(direction), max_distance, unit_dir)) return false;
  // Raycast's walk of the boxes with the others left out: the same tests in the same order (the
  // order they joined in), each with the nearest distance found before it, so the same box wins,
  // a tie included. The others would have been missed, and would have changed nothing.
  constexpr std::size_t kMostBoxes = 64;
  std::array<BoxCollider*, kMostBoxes> order;
  std::size_t n = 0;
  for (BoxCollider* c : boxes) {
    if (!c || c->world_ != this || c->isTrigger() || (mask & LayerBit(c->layer())) == 0) continue;
    if (n == kMostBoxes) return Raycast(origin, direction, max_distance, mask, hit);
    std::size_t at = n++;
    for (; at > 0 && order[at - 1]->serial_ > c->serial_; --at) order[at] = order[at - 1];
    order[at] = c;
  }
  float best = max_distance;
  Vec3 best_normal(0.0f);
  BoxCollider* best_collider = nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    BoxCollider* c = order[i];
    float distance = 0.0f;
    Vec3 normal(0.0f);
    if (c->RayMeetsSphere(origin, unit_dir, best) && c->RayMeetsBox(origin, unit_dir, best, distance, normal)) {
      best = distance;
      best_normal = normal;
      best_collider = c;
    }
  }
  if (!best_collider) return false;
  FillHit(origin, unit_dir, best, best_normal, *best_collider, hit);
  return true;
}

void PhysicsWorld::RaycastMany(std::span<const Vec3> origins, const Vec3& direction, float max_distance,
                               LayerMask mask, std::span<RaycastHit> hits, std::span<bool> found) const {
  const std::size_t n = std::min({origins.size(), hits.size(), found.size()});
  const bool down = StraightDown(direction);
  Vec3 unit_dir;
  // Only rays straight down among meshes alone go side by side; anything else, one by one.
  if (!down || impl_->boxes.SolidOn(mask) > 0 || !UnitDirection(direction, down, max_distance, unit_dir)) {
    for (std::size_t i = 0; i < n; ++i) found[i] = Raycast(origins[i], direction, max_distance, mask, hits[i]);
    return;
  }
  // Raycast's walk, the meshes in the order they joined, with all the rays going through each
  // mesh before the next; a box on the mask's layers could only be a trigger, which a ray passes.
  constexpr std::size_t kBatch = 32;
  for (std::size_t start = 0; start < n; start += kBatch) {
    const std::size_t count = std::min(kBatch, n - start);
    // Filled for the first `count` rays only.
    std::array<TriangleGrid::DownRay, kBatch> rays;
    std::array<float, kBatch> best;
    std::array<Vec3, kBatch> best_normal;
    std::array<MeshCollider*, kBatch> best_collider;
    for (std::size_t i = 0; i < count; ++i) {
      best[i] = max_distance;
      best_normal[i] = Vec3(0.0f);
      best_collider[i] = nullptr;
    }
    if ((mask & impl_->meshes.layers) != 0) {
      for (std::size_t m = 0; m < impl_->meshes.members.size(); ++m) {
        const Impl::RayFilter& f = impl_->meshes.filters[m];
        if (f.trigger || (mask & f.layer) == 0) continue;
        for (std::size_t i = 0; i < count; ++i) {
          rays[i].origin = origins[start + i];
          rays[i].max_distance = best[i];
        }
        MeshCollider* c = impl_->meshes.members[m];
        c->CastDownMany(std::span(rays.data(), count), unit_dir);
        for (std::size_t i = 0; i < count; ++i) {
          if (!rays[i].found) continue;
          best[i] = rays[i].distance;
          best_normal[i] = rays[i].normal;
          best_collider[i] = c;
        }
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      RaycastHit& hit = hits[start + i];
      hit = RaycastHit{};
      found[start + i] = best_collider[i] != nullptr;
      if (best_collider[i]) FillHit(origins[start + i], unit_dir, best[i], best_normal[i], *best_collider[i], hit);
    }
  }
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                           RaycastHit& hit, QueryTriggers triggers) const {
  hit = RaycastHit{};
  const bool down = StraightDown(direction);
  Vec3 unit_dir;
  if (!UnitDirection(direction, down, max_distance, unit_dir)) return false;
  float best = max_distance;
  Vec3 best_normal(0.0f);
  Collider* best_collider = nullptr;
  auto cast = [&](const auto& list) {
    if ((mask & list.layers) == 0) return;
    for (std::size_t i = 0; i < list.members.size(); ++i) {
      const Impl::RayFilter& f = list.filters[i];
      if ((f.trigger && triggers == QueryTriggers::Ignore) || (mask & f.layer) == 0) continue;
      auto* c = list.members[i];
      float distance = 0.0f;
      Vec3 normal(0.0f);
      bool found;
      if constexpr (std::is_same_v<decltype(c), MeshCollider*>) {
        found = down ? c->CastDown(origin, unit_dir, best, distance, normal)
                     : c->CastShape(origin, unit_dir, best, distance, normal);
      } else {
        found = c->RayMeetsSphere(origin, unit_dir, best) && c->RayMeetsBox(origin, unit_dir, best, distance, normal);
      }
      if (found) {
        best = distance;
        best_normal = normal;
        best_collider = c;
      }
    }
  };
  cast(impl_->meshes);
  cast(impl_->boxes);
  if (!best_collider) return false;
  FillHit(origin, unit_dir, best, best_normal, *best_collider, hit);
  return true;
}

void PhysicsWorld::Step() {
  Impl& w = *impl_;
  // Filled in place: a proxy is large, and most of it is worked out only for boxes near another.
  w.proxies.resize(w.boxes.members.size());
  for (std::size_t i = 0; i < w.boxes.members.size(); ++i) {
    BoxCollider* b = w.boxes.members[i];
    const Transform& t = b->object().transform();
    Impl::BoxProxy& p = w.proxies[i];
    p.position = t.position();
    // The box's corners lie within its local radius of the object's origin, times the largest
    // scale; a rotation of other than unit length stretches them by at most 2|q|^2 - 1 (the
    // rotation matrix is built as for a unit one). Rounding is covered by a relative slack and a
    // margin that grows with the distance from the origin, so the loose search never drops a
    // pair that the exact bounds below would keep.
    p.scale = t.lossyScale();
    p.rotation = t.rotation();
    const Vec3 scale = glm::abs(p.scale);
    const Quat& q = p.rotation;
    const float stretch = std::max(1.0f, 2.0f * glm::dot(q, q) - 1.0f);
    const Vec3 far = glm::abs(p.position);
    p.reach = b->localRadius() * std::max({scale.x, scale.y, scale.z}) * stretch * kReachSlack +
              (far.x + far.y + far.z) * kRoundingPerUnit;
    p.collider = b;
    p.serial = b->serial_;
    p.trigger = b->isTrigger();
    p.has_box = false;
  }
  auto exact_bounds = [](Impl::BoxProxy& p) -> Impl::BoxProxy& {
    if (!p.has_box) {
      // BoxCollider::worldBox from the pose the proxy has read already.
      p.box = p.collider->BoxAt(p.position, p.rotation, p.scale);
      OrientedBoxBounds(p.box, p.min, p.max);
      p.has_box = true;
    }
    return p;
  };

  // The sweep runs along whichever ground axis the boxes are spread more on: a pack of cars in a
  // turn of the oval shares one x range but not one z range. Positions are taken relative to the
  // first box, which keeps the float sums well conditioned far from the origin.
  Vec3 sum(0.0f);
  Vec3 sum_sq(0.0f);
  for (const Impl::BoxProxy& p : w.proxies) {
    const Vec3 offset = p.position - w.proxies.front().position;
    sum += offset;
    sum_sq += offset * offset;
  }
  const float count = static_cast<float>(w.proxies.size());
  const int axis = sum_sq.z * count - sum.z * sum.z > sum_sq.x * count - sum.x * sum.x ? 2 : 0;

  // Sort and sweep on the loose spans; a pair that meets on all three axes is then tested on the
  // exact bounds and boxes, as if every pair had been.
  if (w.sweep_order.size() != w.proxies.size() || w.sweep_order_changes != w.boxes.changes) {
    w.sweep_order.resize(w.proxies.size());
    for (std::size_t i = 0; i < w.sweep_order.size(); ++i) w.sweep_order[i] = static_cast<std::uint32_t>(i);
    w.sweep_order_changes = w.boxes.changes;
  }
  w.spans.clear();
  const int other_axis = 2 - axis;
  for (const std::uint32_t i : w.sweep_order) {
    const Impl::BoxProxy& p = w.proxies[i];
    w.spans.push_back({p.position[axis] - p.reach, p.position[axis] + p.reach, p.position[other_axis] - p.reach,
                       p.position[other_axis] + p.reach, i, p.trigger});
  }
  // Any order sorted by the low ends gives the same pairs to test, whatever it does with ties.
  for (std::size_t i = 1; i < w.spans.size(); ++i) {
    const Impl::SweepSpan moving = w.spans[i];
    std::size_t j = i;
    for (; j > 0 && w.spans[j - 1].low > moving.low; --j) w.spans[j] = w.spans[j - 1];
    w.spans[j] = moving;
  }
  for (std::size_t i = 0; i < w.spans.size(); ++i) w.sweep_order[i] = w.spans[i].proxy;
  w.contacts.clear();
  const std::size_t n = w.spans.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Impl::SweepSpan& si = w.spans[i];
    for (std::size_t j = i + 1; j < n && w.spans[j].low <= si.high; ++j) {
      const Impl::SweepSpan& sj = w.spans[j];
      if (!si.trigger && !sj.trigger) continue;
      // Apart on the other ground axis: the same loose reach as below, as spans.
      if (sj.other_low > si.other_high || si.other_low > sj.other_high) continue;
      Impl::BoxProxy& loose_p = w.proxies[si.proxy];
      Impl::BoxProxy& loose_q = w.proxies[sj.proxy];
      const Vec3 gap = glm::abs(loose_q.position - loose_p.position);
      const float reach = loose_p.reach + loose_q.reach;
      if (gap.x > reach || gap.y > reach || gap.z > reach) continue;
      // Before the exact bounds: a car's body and its own contact volume always meet loosely.
      if (SameBody(loose_p.collider->object(), loose_q.collider->object())) continue;
      const Impl::BoxProxy& p = exact_bounds(loose_p);
      const Impl::BoxProxy& q = exact_bounds(loose_q);
      if (p.max.x < q.min.x || q.max.x < p.min.x || p.max.y < q.min.y || q.max.y < p.min.y || p.max.z < q.min.z ||
          q.max.z < p.min.z) {
        continue;
      }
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
