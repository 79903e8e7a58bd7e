/*
 * Stores only the pose relative to the parent and works out world values by walking up the parent
 * chain at each call, so moving a parent needs no update of its children. SetParent keeps both
 * sides of the link in step, parent_ here and children_ there. Position writes go through
 * StorePosition, which also feeds the mirror slot of a root.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.hpp"

namespace engine {

Transform::~Transform() { StopMirror(); }

// The old slot is cleared first, so one object never feeds two slots. Mirroring dropped on gaining
// a parent does not resume when the object becomes a root again; it must be asked for anew.
void Transform::MirrorPosition(PositionTable* table, std::size_t index) {
  StopMirror();
  if (!table) return;
  if (parent_) {
    table->Clear(index);
    return;
  }
  mirror_ = table;
  mirror_index_ = index;
  mirror_->Set(mirror_index_, local_position_);
}

void Transform::StopMirror() {
  if (!mirror_) return;
  mirror_->Clear(mirror_index_);
  mirror_ = nullptr;
}

Mat4 Transform::localToWorld() const {
  Mat4 local = glm::translate(Mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
               glm::scale(Mat4(1.0f), local_scale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

// Undoes the ancestors first, from the root down, then this level's translation, rotation and
// scale, the reverse of TransformPoint. For a root at x = 10 with scale 2, world 14 gives (14 -
// 10) / 2 = 2. An axis of scale 0 divides by 1 instead.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  const Vec3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec3 unrotated = glm::inverse(local_rotation_) * (in_parent - local_position_);
  auto safe = [](float s) { return s == 0.0f ? 1.0f : s; };
  return unrotated / Vec3(safe(local_scale_.x), safe(local_scale_.y), safe(local_scale_.z));
}

void Transform::LookAt(const Vec3& world_target, const Vec3& world_up) {
  SetRotation(QuatLookRotation(world_target - position(), world_up));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* new_parent, bool keep_world) {
  if (new_parent == parent_) return;
  // Refuse a cycle: a transform cannot become a child of its own descendant.
  for (Transform* t = new_parent; t; t = t->parent_) {
    if (t == this) return;
  }
  // Read before detaching, while parent_ still leads to the old ancestors.
  const Vec3 world_pos = position();
  const Quat world_rot = rotation();
  const Vec3 world_scale = lossyScale();
  DetachFromParent();
  if (new_parent) {
    // Must precede SetPosition below, which would otherwise write a parent-relative position into
    // a slot meant for world positions.
    StopMirror();
    parent_ = new_parent;
    new_parent->children_.push_back(this);
  }
  if (keep_world) {
    SetPosition(world_pos);
    SetRotation(world_rot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    auto safe = [](float s) { return s == 0.0f ? 1.0f : s; };
    // A world scale of 6 under a parent of scale 4 becomes a local scale of 1.5.
    local_scale_ = world_scale / Vec3(safe(ps.x), safe(ps.y), safe(ps.z));
  }
  object_.OnHierarchyActiveChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal: with three siblings, index 5 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Each part is matched against direct children only, and the first match is final: "A/B" fails if
// the first A has no B, even when a second A has one. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* here = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : here->children_) {
      if (child->object_.name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    here = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return here == this ? nullptr : const_cast<Transform*>(here);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
