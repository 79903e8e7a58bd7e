#pragma once
// The positions of a few objects side by side, x, y and z each in an array of its own, kept up to
// date by the objects' own transforms (Transform::MirrorPosition): code that tests the same few
// objects against a point many times a frame (twenty cars looking for each other) reads them from
// here, in loops a compiler can widen, rather than from as many objects. A slot no object copies
// into is not a number. A scene keeps its tables for as long as any of its objects
// (Scene::NewPositionTable).

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class PositionTable {
 public:
  explicit PositionTable(std::size_t count)
      : x_(count, kNone), y_(count, kNone), z_(count, kNone) {}
  PositionTable(const PositionTable&) = delete;
  PositionTable& operator=(const PositionTable&) = delete;

  std::size_t size() const { return x_.size(); }
  const float* x() const { return x_.data(); }
  const float* y() const { return y_.data(); }
  const float* z() const { return z_.data(); }
  Vec3 at(std::size_t i) const { return {x_[i], y_[i], z_[i]}; }

 private:
  friend class Transform;
  static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  void Set(std::size_t i, const Vec3& p) {
    x_[i] = p.x;
    y_[i] = p.y;
    z_[i] = p.z;
  }
  void Clear(std::size_t i) { Set(i, Vec3(kNone)); }

  std::vector<float> x_, y_, z_;
};

}  // namespace engine
