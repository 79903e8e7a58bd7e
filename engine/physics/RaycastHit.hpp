#pragma once
// Layer masks and the answer of a ray cast. Layers are the objects' layers (0..31): the road is on
// 6, car bodies on 8; a mask selects the layers a ray may stop at.

#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine {

class Collider;
class Object;

using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

struct RaycastHit {
  Vec3 point{0.0f};
  // Unit normal of the surface hit, on the side the ray came from (a box: the face it entered).
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;  // world units from the origin
  Collider* collider = nullptr;
  Object* object = nullptr;
};

}  // namespace engine
