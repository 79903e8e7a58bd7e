#pragma once
// Position, rotation and scale of an object, relative to its parent, and its ordered children.

#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/PositionTable.hpp"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : object_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return object_; }

  const Vec3& localPosition() const { return local_position_; }
  void SetLocalPosition(const Vec3& p) { StorePosition(p); }
  const Quat& localRotation() const { return local_rotation_; }
  void SetLocalRotation(const Quat& q) { local_rotation_ = q; }
  const Vec3& localScale() const { return local_scale_; }
  void SetLocalScale(const Vec3& s) { local_scale_ = s; }
  Vec3 localEulerAngles() const { return EulerFromQuat(local_rotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { local_rotation_ = QuatFromEuler(degrees); }

  // Inline for a root object (every car, read many times a frame by the others); a child asks
  // its parent, with the same arithmetic either way.
  Vec3 position() const { return parent_ ? parent_->TransformPoint(local_position_) : local_position_; }
  void SetPosition(const Vec3& world) { StorePosition(parent_ ? parent_->InverseTransformPoint(world) : world); }
  Quat rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }
  void SetRotation(const Quat& world) { local_rotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world; }
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  Vec3 lossyScale() const { return parent_ ? parent_->lossyScale() * local_scale_ : local_scale_; }

  Vec3 forward() const { return rotation() * Vec3(0.0f, 0.0f, 1.0f); }
  Vec3 right() const { return rotation() * Vec3(1.0f, 0.0f, 0.0f); }
  Vec3 up() const { return rotation() * Vec3(0.0f, 1.0f, 0.0f); }

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const {
    const Vec3 here = local_rotation_ * (local * local_scale_) + local_position_;
    return parent_ ? parent_->TransformPoint(here) : here;
  }
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

  void Translate(const Vec3& world_delta) { SetPosition(position() + world_delta); }
  // Turns about the object's own axes, degrees.
  void Rotate(const Vec3& local_euler_degrees) { local_rotation_ = local_rotation_ * QuatFromEuler(local_euler_degrees); }
  void LookAt(const Vec3& world_target, const Vec3& world_up = Vec3(0.0f, 1.0f, 0.0f));

  // From now on every change of this root object's position is copied into slot `index` of the
  // table as well (a null table: no more copies). An object that is not a root, or becomes a
  // child, or goes, leaves its slot not a number instead, which a reader takes as "ask the
  // transform". The table must outlive the object: a scene's own tables do.
  void MirrorPosition(PositionTable* table, std::size_t index = 0);

  Transform* parent() const { return parent_; }
  // keep_world: the object stays where it is in the world (its local values change).
  void SetParent(Transform* new_parent, bool keep_world = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by name or by path of names ("GrupoMesh/Carroceria"), active or not.
  Transform* Find(std::string_view path) const;
  Transform& root();

 private:
  friend class Scene;
  void DetachFromParent();
  void StorePosition(const Vec3& local) {
    local_position_ = local;
    if (mirror_) mirror_->Set(mirror_index_, local);  // a root's: its world position
  }
  void StopMirror();

  Object& object_;
  Vec3 local_position_{0.0f};
  Quat local_rotation_ = QuatIdentity();
  Vec3 local_scale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  PositionTable* mirror_ = nullptr;  // only while a root object
  std::size_t mirror_index_ = 0;
};

}  // namespace engine
