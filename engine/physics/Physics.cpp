#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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
// A reach worked out for a group of boxes on a root stands while the root's rotation keeps its
// squared length below the one it was worked out for, a little above the larger of 1 and the
// length then (dimensionless), and the root stays within the distance from the world origin it was
// worked out for, this factor and margin (units, summed over the axes) beyond the one then: a car
// turns and moves every frame, and its reach is worked out again a few times a lap.
constexpr float kTurnSlack = 1.0001f;
constexpr float kFarSlack = 1.5f;
constexpr float kFarMargin = 64.0f;
// The sweep axis is chosen again at one Step in this many.
constexpr std::uint64_t kSpreadEvery = 8;

using PairKey = std::uint64_t;

PairKey MakeKey(std::uint32_t low_serial, std::uint32_t high_serial) {
  return (static_cast<PairKey>(low_serial) << 32) | high_serial;
}

// An object and its descendants move as one body: a car's body box and its own contact volume.
bool SameBody(const Transform& a, const Transform& b) {
  if (&a == &b) return true;
  for (const Transform* t = a.parent(); t; t = t->parent()) {
    if (t == &b) return true;
  }
  for (const Transform* t = b.parent(); t; t = t->parent()) {
    if (t == &a) return true;
  }
  return false;
}

// |v| component by component without a branch (glm::abs tests each sign): the signs of the cars'
// positions round the oval follow no pattern a branch predictor could learn.
Vec3 Magnitude(const Vec3& v) { return Vec3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// How far along each axis from a place a box's world bounds can reach: its local radius times
// its largest scale, stretched by a rotation of squared length `turn_length` (the rotation
// matrix is built as for a unit one, which stretches by at most 2|q|^2 - 1), plus `offset`, how
// far its object's origin can lie from the place. Rounding is covered by a relative slack and a
// margin that grows with the distance from the world origin (`far`, the sum of the magnitudes of
// the place's coordinates), so the loose search never drops a pair that the exact bounds would
// keep. The reach grows with each of its arguments.
float Reach(float radius, const Vec3& scale, float turn_length, float far, float offset) {
  const float stretch = std::max(1.0f, 2.0f * turn_length - 1.0f);
  return (radius * std::max({scale.x, scale.y, scale.z}) * stretch + offset) * kReachSlack +
         (far + 3.0f * offset) * kRoundingPerUnit;
}

// Bit for bit the same (a value that is not a number included, -0 not +0): what a kept result was
// worked out from is compared with what it would be worked out from now.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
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
    std::uint64_t step;  // the Step that worked out the box below
    OrientedBox box;
    Vec3 min;
    Vec3 max;
  };
  // What a Step needs of a box that stays the same while no collider joins, leaves or changes
  // (PhysicsWorld::Impl::membership): read once, not from the collider at every Step.
  // Sums of the groups' offsets from the first one along x and z, and of their squares.
  struct GroundSpread {
    float x = 0.0f;
    float z = 0.0f;
    float xx = 0.0f;
    float zz = 0.0f;
  };
  // Where a box is sought from: its own object when that is a root, the root when it hangs
  // right below one (a car's contact volume), its own object when it hangs deeper.
  enum class Hang : std::uint8_t { Root, Child, Deep };
  struct BoxSlot {
    BoxCollider* collider;
    const Transform* transform;
    float radius;  // BoxCollider::localRadius
    std::uint32_t serial;
    bool trigger;
    Hang hang;
  };
  static constexpr std::uint32_t kNoBox = ~std::uint32_t{0};
  // The boxes sought from one place: a car's body and its contact volume are one entry of the
  // sweep, found near another car's at once. Boxes of one group never touch each other, but for
  // boxes on two different children of the root (siblings). Boxes deeper down are a group of
  // their own object, and the pairs they make are walked for a family (SameBody). A group on a
  // root keeps its reach as last worked out, from the root's scale and its boxes' local poses,
  // for any turn of the root up to a squared length `turn_limit` and any place of it up to
  // `far_limit` from the world origin (see MeasureGroup).
  struct BoxGroup {
    const Transform* place;
    std::uint32_t first;  // into group_boxes
    std::uint32_t count;
    std::uint32_t first_child = 0;  // into children: its boxes on a child of the root
    std::uint32_t child_count = 0;
    bool trigger = false;  // any of its boxes
    bool deep = false;
    bool siblings = false;
    // A box of the group whose exact bounds hold those of all the others whenever they are all
    // laid from the root's pose (`from_root`): one centre, and no edge of theirs longer than its
    // own (a car's contact volume round its body); kNoBox when none does.
    std::uint32_t outer = kNoBox;
    bool from_root = false;  // every box on a child is in the root's own pose, as last measured
    bool known = false;      // the reach below
    float turn_limit = 0.0f;
    float far_limit = 0.0f;
    Vec3 place_scale{0.0f};
    float reach = 0.0f;
  };
  // A box on a child of its group's root, with its local pose as its group's reach was last
  // worked out from it.
  struct ChildBox {
    const Transform* transform;
    std::uint32_t slot;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  // The world pose of a group's root for one Step, worked out once for all its boxes that need an
  // exact box: a car's body and its contact volume turn with one matrix. `finite`: the pose has
  // no infinity or not-a-number in its turn or scale (a box then takes the long way, see
  // exact_bounds in Step).
  struct RootFrame {
    std::uint64_t step = 0;
    Vec3 position{0.0f};
    glm::mat3 axes{1.0f};
    Vec3 scale{1.0f};
    bool finite = false;
  };
  // A group's loose span along the sweep axis and along the other ground axis, with its place on
  // both: the sweep turns away all but the few pairs of groups that may touch without reaching
  // for the groups.
  struct SweepSpan {
    float low;
    float high;
    float other_low;
    float other_high;
    float along;
    float across;
    std::uint32_t group;
    bool trigger;
    bool deep;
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
  std::vector<BoxSlot> slots;  // by the index of boxes.members
  std::uint64_t slots_membership = ~std::uint64_t{0};  // membership when slots were read
  std::vector<BoxGroup> groups;
  std::vector<std::uint32_t> group_boxes;  // slot indices, group by group
  std::vector<std::uint32_t> group_of;     // by slot index, while grouping
  std::vector<float> box_reach;            // by slot index: its loose reach from its group's place
  std::vector<ChildBox> children;          // group by group
  // By slot index, for a box on a child of a root: whether its local pose, as its group's reach
  // was last worked out, is the root's own (no offset, turn or scale of its own: a car's contact
  // volume), so that its world box is the one its root's pose gives.
  std::vector<std::uint8_t> in_root_pose;
  std::vector<RootFrame> root_frames;  // by group
  std::vector<BoxProxy> proxies;       // by slot index
  std::uint64_t steps = 0;
  std::vector<SweepSpan> spans;
  // The groups in the order the last sweep sorted them: cars keep their order along the track
  // from one frame to the next, so sorting from there is a short insertion sort. Started afresh
  // when the groups are.
  std::vector<std::uint32_t> sweep_order;
  // The ground axis the sweep runs along (0: x, 2: z), chosen from the spread of the boxes at a
  // recent Step (one in kSpreadEvery): any axis finds the same pairs, and the choice then waits for
  // nothing. The field turns from one axis to the other over seconds, not frames.
  int sweep_axis = 0;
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

  // Groups the boxes by where they hang now (see BoxGroup), and starts the sweep order afresh.
  void GroupBoxes() {
    const std::size_t n = slots.size();
    groups.clear();
    group_of.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      BoxSlot& slot = slots[i];
      const Transform* parent = slot.transform->parent();
      slot.hang = !parent ? Hang::Root : (!parent->parent() ? Hang::Child : Hang::Deep);
      const Transform* place = slot.hang == Hang::Child ? parent : slot.transform;
      std::size_t g = 0;
      while (g < groups.size() && groups[g].place != place) ++g;
      if (g == groups.size()) {
        groups.push_back({place, 0, 0});
        groups.back().deep = slot.hang == Hang::Deep;
      }
      BoxGroup& group = groups[g];
      ++group.count;
      group.trigger = group.trigger || slot.trigger;
      group_of[i] = static_cast<std::uint32_t>(g);
    }
    std::uint32_t first = 0;
    for (BoxGroup& g : groups) {
      g.first = first;
      first += g.count;
      g.count = 0;
    }
    group_boxes.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      BoxGroup& g = groups[group_of[i]];
      // Two boxes on different children of the root may touch each other.
      for (std::uint32_t k = 0; k < g.count; ++k) {
        const BoxSlot& other = slots[group_boxes[g.first + k]];
        if (slots[i].hang == Hang::Child && other.hang == Hang::Child && other.transform != slots[i].transform) {
          g.siblings = true;
        }
      }
      group_boxes[g.first + g.count++] = static_cast<std::uint32_t>(i);
    }
    for (BoxGroup& g : groups) {
      if (g.deep) continue;
      for (std::uint32_t c = 0; c < g.count && g.outer == kNoBox; ++c) {
        const BoxCollider& candidate = *slots[group_boxes[g.first + c]].collider;
        bool holds = true;
        for (std::uint32_t m = 0; m < g.count; ++m) {
          const BoxCollider& box = *slots[group_boxes[g.first + m]].collider;
          holds = holds && SameBits(box.center(), candidate.center()) &&
                  glm::all(glm::lessThanEqual(glm::abs(box.size()), glm::abs(candidate.size())));
        }
        if (holds) g.outer = group_boxes[g.first + c];
      }
    }
    children.clear();
    for (BoxGroup& g : groups) {
      g.first_child = static_cast<std::uint32_t>(children.size());
      for (std::uint32_t m = 0; m < g.count; ++m) {
        const std::uint32_t i = group_boxes[g.first + m];
        if (slots[i].hang == Hang::Child) children.push_back({slots[i].transform, i, Vec3(0.0f), Quat(), Vec3(0.0f)});
      }
      g.child_count = static_cast<std::uint32_t>(children.size()) - g.first_child;
    }
    sweep_order.resize(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) sweep_order[g] = static_cast<std::uint32_t>(g);
    root_frames.assign(groups.size(), RootFrame{});
    in_root_pose.assign(n, 0);
  }

  // Works out the reach of every box of a group on a root, and the group's, for any turn of the
  // root up to a squared length `turn_limit` and any place of it up to `far_limit` (the sum of its
  // magnitudes) from the world origin: the reach only grows with either. Keeps what it holds for.
  float MeasureGroup(BoxGroup& group, float turn_limit, float far_limit) {
    const Vec3& place_scale = group.place->localScale();
    float group_reach = 0.0f;
    for (std::uint32_t m = 0; m < group.count; ++m) {
      const std::uint32_t i = group_boxes[group.first + m];
      const BoxSlot& slot = slots[i];
      if (slot.hang != Hang::Root) continue;
      box_reach[i] = Reach(slot.radius, Magnitude(place_scale), turn_limit, far_limit, 0.0f);
      group_reach = std::max(group_reach, box_reach[i]);
    }
    bool from_root = true;
    for (std::uint32_t c = 0; c < group.child_count; ++c) {
      ChildBox& child = children[group.first_child + c];
      const Transform& t = *child.transform;
      // Sought from the root's origin, which spares the child's own turn and position: the reach
      // grows by as far as the child's origin can lie from it, |parent rotation * (local position
      // * parent scale)|, at most (1 + 3|q|^2) times its length. The child's world rotation has
      // the squared length of the product of the two.
      const Quat& own_turn = t.localRotation();
      const Vec3& local_position = t.localPosition();
      float offset = 0.0f;
      if (local_position != Vec3(0.0f)) {
        const Vec3 local = Magnitude(local_position);
        const Vec3 parent_magnitude = Magnitude(place_scale);
        offset = (local.x + local.y + local.z) *
                 std::max({parent_magnitude.x, parent_magnitude.y, parent_magnitude.z}) * (1.0f + 3.0f * turn_limit);
      }
      const float reach = Reach(slots[child.slot].radius, Magnitude(place_scale * t.localScale()),
                                turn_limit * glm::dot(own_turn, own_turn), far_limit, offset);
      child.position = local_position;
      child.rotation = own_turn;
      child.scale = t.localScale();
      in_root_pose[child.slot] =
          local_position == Vec3(0.0f) && own_turn == QuatIdentity() && t.localScale() == Vec3(1.0f);
      from_root = from_root && in_root_pose[child.slot] != 0;
      box_reach[child.slot] = reach;
      group_reach = std::max(group_reach, reach);
    }
    group.from_root = from_root;
    group.known = true;
    group.turn_limit = turn_limit;
    group.far_limit = far_limit;
    group.place_scale = place_scale;
    group.reach = group_reach;
    return group_reach;
  }

  // A group on a root: its reach as last worked out while nothing it was worked out from has
  // changed but the root's turn and place within their limits (a car turns and moves every frame),
  // else worked out afresh; false when a box no longer hangs where it was grouped.
  bool GroupReachOnRoot(BoxGroup& group, float far, float& reach) {
    const Transform& place = *group.place;
    if (place.parent()) return false;
    bool same = group.known;
    for (std::uint32_t c = 0; c < group.child_count; ++c) {
      const ChildBox& child = children[group.first_child + c];
      const Transform& t = *child.transform;
      if (t.parent() != &place) return false;
      same = same && SameBits(child.position, t.localPosition()) && SameBits(child.rotation, t.localRotation()) &&
             SameBits(child.scale, t.localScale());
    }
    const Quat& turn = place.localRotation();
    const float turn_length = glm::dot(turn, turn);
    if (same && turn_length <= group.turn_limit && far <= group.far_limit &&
        SameBits(group.place_scale, place.localScale())) {
      reach = group.reach;
    } else {
      reach = MeasureGroup(group, std::max(turn_length, 1.0f) * kTurnSlack, far * kFarSlack + kFarMargin);
    }
    return true;
  }

  // Lays out each group's span, in the last sweep's order, and each box's reach from its group's
  // place, and sums the groups' spread when asked; false, with nothing finished, when a box no
  // longer hangs where it was grouped.
  bool PlaceGroups(int axis, bool measure_spread, GroundSpread& spread) {
    const bool along_z = axis == 2;
    float origin_x = 0.0f;
    float origin_z = 0.0f;
    const std::size_t count = groups.size();
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint32_t index = sweep_order[k];
      BoxGroup& group = groups[index];
      const Transform& place = *group.place;
      const Vec3 at = group.deep ? place.position() : place.localPosition();
      const Vec3 magnitude = Magnitude(at);
      const float far = magnitude.x + magnitude.y + magnitude.z;
      float group_reach = 0.0f;
      if (group.deep) {
        for (std::uint32_t m = 0; m < group.count; ++m) {
          const std::uint32_t i = group_boxes[group.first + m];
          const Transform& t = *slots[i].transform;
          const Transform* parent = t.parent();
          if (!parent || !parent->parent()) return false;
          const Quat q = t.rotation();
          const float reach = Reach(slots[i].radius, Magnitude(t.lossyScale()), glm::dot(q, q), far, 0.0f);
          box_reach[i] = reach;
          group_reach = std::max(group_reach, reach);
        }
      } else if (!GroupReachOnRoot(group, far, group_reach)) {
        return false;
      }
      const float along = along_z ? at.z : at.x;
      const float across = along_z ? at.x : at.z;
      spans[k] = {
          along - group_reach, along + group_reach, across - group_reach, across + group_reach, along, across, index,
          group.trigger,       group.deep};
      if (!measure_spread) continue;
      if (k == 0) {
        origin_x = at.x;
        origin_z = at.z;
      }
      const float dx = at.x - origin_x;
      const float dz = at.z - origin_z;
      spread.x += dx;
      spread.z += dz;
      spread.xx += dx * dx;
      spread.zz += dz * dz;
    }
    return true;
  }

  BoxCollider* LiveBox(std::uint32_t serial) {
    auto it = FindBySerial(boxes.members, serial);
    return it != boxes.members.end() && (*it)->serial() == serial ? *it : nullptr;
  }

  static bool BoundsApart(const BoxProxy& p, const BoxProxy& q) {
    return p.max.x < q.min.x || q.max.x < p.min.x || p.max.y < q.min.y || q.max.y < p.min.y || p.max.z < q.min.z ||
           q.max.z < p.min.z;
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
  impl_->slots.reserve(kExpectedColliders);
  impl_->groups.reserve(kExpectedColliders);
  impl_->group_boxes.reserve(kExpectedColliders);
  impl_->group_of.reserve(kExpectedColliders);
  impl_->box_reach.reserve(kExpectedColliders);
  impl_->children.reserve(kExpectedColliders);
  impl_->in_root_pose.reserve(kExpectedColliders);
  impl_->root_frames.reserve(kExpectedColliders);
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
    // Filled for the first `count` rays only. A ray's reach is the nearest distance found so far;
    // its distance and normal, those of that hit (a mesh that misses leaves them as they are).
    std::array<TriangleGrid::DownRay, kBatch> rays;
    std::array<MeshCollider*, kBatch> best_collider;
    for (std::size_t i = 0; i < count; ++i) {
      rays[i].origin = origins[start + i];
      rays[i].max_distance = max_distance;
      best_collider[i] = nullptr;
    }
    if ((mask & impl_->meshes.layers) != 0) {
      for (std::size_t m = 0; m < impl_->meshes.members.size(); ++m) {
        const Impl::RayFilter& f = impl_->meshes.filters[m];
        if (f.trigger || (mask & f.layer) == 0) continue;
        MeshCollider* c = impl_->meshes.members[m];
        c->CastDownMany(std::span(rays.data(), count), unit_dir);
        for (std::size_t i = 0; i < count; ++i) {
          if (!rays[i].found) continue;
          rays[i].max_distance = rays[i].distance;
          best_collider[i] = c;
        }
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      RaycastHit& hit = hits[start + i];
      found[start + i] = best_collider[i] != nullptr;
      if (best_collider[i]) {
        FillHit(origins[start + i], unit_dir, rays[i].distance, rays[i].normal, *best_collider[i], hit);
      } else {
        hit = RaycastHit{};
      }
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
  const std::size_t n = w.boxes.members.size();
  if (w.slots_membership != w.membership) {
    w.slots.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      BoxCollider* b = w.boxes.members[i];
      w.slots[i] = {b, &b->object().transform(), b->localRadius(), b->serial_, b->isTrigger(), Impl::Hang::Root};
    }
    w.slots_membership = w.membership;
    w.GroupBoxes();
  }
  // The transforms of the boxes on a child of a root (the contact volumes) are asked for all at
  // once before they are read: nothing else in a frame reads them, and the rest of it has pushed
  // them out of the cache. The roots (the cars) are read all through the frame.
  for (const Impl::ChildBox& child : w.children) {
    const char* t = reinterpret_cast<const char*>(child.transform);
    __builtin_prefetch(t);
    __builtin_prefetch(t + sizeof(Transform) / 2);
  }
  // The exact boxes are worked out only for boxes near another: most cars of a race are far from
  // every other car.
  if (w.proxies.size() != n) w.proxies.assign(n, Impl::BoxProxy{});
  w.box_reach.resize(n);
  const int axis = w.sweep_axis;
  // The spread of the groups along x and z, for the next Steps' sweep axis: positions are taken
  // relative to the first group, which keeps the float sums well conditioned far from the origin.
  Impl::GroundSpread spread;
  const bool measure_spread = w.steps % kSpreadEvery == 0;
  w.spans.resize(w.groups.size());
  while (!w.PlaceGroups(axis, measure_spread, spread)) {
    // An object was given another parent since the boxes were grouped.
    w.GroupBoxes();
    w.spans.resize(w.groups.size());
    spread = Impl::GroundSpread{};
  }
  const std::size_t m = w.spans.size();
  // A pack of cars in a turn of the oval shares one x range but not one z range.
  if (measure_spread) {
    const float count = static_cast<float>(m);
    w.sweep_axis = spread.zz * count - spread.z * spread.z > spread.xx * count - spread.x * spread.x ? 2 : 0;
  }

  const std::uint64_t step = ++w.steps;
  // A box on a root, or on a child of it in the root's own pose, is laid from the root's pose,
  // turned once for all of them: the same box as worldBox's, but for the sign of a zero (the
  // child's world pose is the root's through products with 0 and 1), which no test below can
  // tell (they compare sums of products and magnitudes). With an infinity in the turn or scale
  // those products are not exact, and the box takes the long way.
  auto root_frame = [&w, step](std::uint32_t group) -> const Impl::RootFrame& {
    Impl::RootFrame& f = w.root_frames[group];
    if (f.step != step) {
      const Transform& root = *w.groups[group].place;
      const Quat& q = root.localRotation();
      f.position = root.localPosition();
      f.axes = glm::mat3_cast(q);
      f.scale = root.localScale();
      // Zero times the sum is not zero when any of them is infinite or not a number (or when the
      // sum of huge ones overflows, which only sends the boxes the long way).
      f.finite = (q.x + q.y + q.z + q.w + f.scale.x + f.scale.y + f.scale.z) * 0.0f == 0.0f;
      f.step = step;
    }
    return f;
  };
  auto exact_bounds = [&w, step, &root_frame](std::uint32_t i) -> Impl::BoxProxy& {
    Impl::BoxProxy& p = w.proxies[i];
    if (p.step != step) {
      const Impl::BoxSlot& slot = w.slots[i];
      const bool from_root =
          slot.hang == Impl::Hang::Root || (slot.hang == Impl::Hang::Child && w.in_root_pose[i] != 0);
      const Impl::RootFrame* f = from_root ? &root_frame(w.group_of[i]) : nullptr;
      p.box = f && f->finite ? slot.collider->BoxAt(f->position, f->axes, f->scale) : slot.collider->worldBox();
      OrientedBoxBounds(p.box, p.min, p.max);
      p.step = step;
    }
    return p;
  };
  // Two boxes of groups whose spans meet: the same loose test on each box's own reach, then the
  // exact bounds and boxes, as if every pair had been tested.
  auto test_pair = [&](std::uint32_t a, std::uint32_t b, const Impl::SweepSpan& sa, const Impl::SweepSpan& sb,
                       bool walk) {
    const Impl::BoxSlot& slot_a = w.slots[a];
    const Impl::BoxSlot& slot_b = w.slots[b];
    if (!slot_a.trigger && !slot_b.trigger) return;
    const float ra = w.box_reach[a];
    const float rb = w.box_reach[b];
    if (sb.along - rb > sa.along + ra || sa.along - ra > sb.along + rb || sb.across - rb > sa.across + ra ||
        sa.across - ra > sb.across + rb) {
      return;
    }
    if (walk && SameBody(*slot_a.transform, *slot_b.transform)) return;
    const Impl::BoxProxy& p = exact_bounds(a);
    const Impl::BoxProxy& q = exact_bounds(b);
    if (Impl::BoundsApart(p, q) || !OrientedBoxesOverlap(p.box, q.box)) return;
    const bool a_first = slot_a.serial < slot_b.serial;
    const Impl::BoxSlot& lo = a_first ? slot_a : slot_b;
    const Impl::BoxSlot& hi = a_first ? slot_b : slot_a;
    w.contacts.push_back({MakeKey(lo.serial, hi.serial), lo.collider, hi.collider});
  };

  // Sort and sweep on the loose spans; the boxes of a pair of groups that meet on both ground
  // axes are then tested pair by pair. Any order sorted by the low ends gives the same pairs to
  // test, whatever it does with ties.
  for (std::size_t i = 1; i < m; ++i) {
    if (!(w.spans[i - 1].low > w.spans[i].low)) continue;
    const Impl::SweepSpan moving = w.spans[i];
    std::size_t j = i;
    for (; j > 0 && w.spans[j - 1].low > moving.low; --j) w.spans[j] = w.spans[j - 1];
    w.spans[j] = moving;
  }
  w.contacts.clear();
  for (std::size_t i = 0; i < m; ++i) {
    const Impl::SweepSpan& si = w.spans[i];
    w.sweep_order[i] = si.group;
    const Impl::BoxGroup& gi = w.groups[si.group];
    if (gi.siblings) {
      for (std::uint32_t x = 0; x < gi.count; ++x) {
        for (std::uint32_t y = x + 1; y < gi.count; ++y) {
          const std::uint32_t a = w.group_boxes[gi.first + x];
          const std::uint32_t b = w.group_boxes[gi.first + y];
          const Impl::BoxSlot& sa = w.slots[a];
          const Impl::BoxSlot& sb = w.slots[b];
          if (sa.hang == Impl::Hang::Child && sb.hang == Impl::Hang::Child && sa.transform != sb.transform) {
            test_pair(a, b, si, si, false);
          }
        }
      }
    }
    for (std::size_t j = i + 1; j < m && w.spans[j].low <= si.high; ++j) {
      const Impl::SweepSpan& sj = w.spans[j];
      if (!(si.trigger | sj.trigger) | (sj.other_low > si.other_high) | (si.other_low > sj.other_high)) continue;
      const Impl::BoxGroup& gj = w.groups[sj.group];
      // Two groups whose outer boxes' exact bounds are apart have no pair of boxes whose bounds meet
      // (the same products of the same pose with a smaller or equal half size give bounds inside).
      if (gi.outer != Impl::kNoBox && gj.outer != Impl::kNoBox && gi.from_root && gj.from_root &&
          root_frame(si.group).finite && root_frame(sj.group).finite &&
          Impl::BoundsApart(exact_bounds(gi.outer), exact_bounds(gj.outer))) {
        continue;
      }
      const bool walk = si.deep | sj.deep;
      for (std::uint32_t x = 0; x < gi.count; ++x) {
        for (std::uint32_t y = 0; y < gj.count; ++y) {
          test_pair(w.group_boxes[gi.first + x], w.group_boxes[gj.first + y], si, sj, walk);
        }
      }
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
