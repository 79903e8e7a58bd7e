#pragma once
// The scene's sun (the object "Luz"): a directional light shining along its object's +Z, so
// turning the object sets the sun's height. The race weather dims it when rain comes.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class LightShadows : std::uint8_t { None, Hard, Soft };

class Light : public Component {
 public:
  // The way the light travels, in the world (unit length).
  Vec3 direction() const { return transform().forward(); }

  Color color = Color::White();
  float intensity = 1.0f;  // multiplies the colour; 0 is dark
  LightShadows shadows = LightShadows::None;
  std::uint32_t culling_mask = 0xFFFFFFFFu;  // layers it lights
};

}  // namespace engine
