#pragma once
// The lighting of a scene: ambient colour, fog and sky. A scene builder adds one RenderSettings
// component to an object of the scene (the race weather and the menu scenes' lighting set it up
// before their first frame); the renderer reads the scene's through FindRenderSettings, or the
// defaults when the scene has none. It lives and dies with its scene, so every scene starts with
// the lighting its builder gives it.

#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/resources/Material.hpp"

namespace engine {

class Scene;

enum class FogMode : std::uint8_t { Linear, Exponential, ExponentialSquared };

// The values themselves, a plain struct so the renderer can hold defaults without a scene.
struct SceneEnvironment {
  Color ambient_light = Color(0.2f, 0.2f, 0.2f, 1.0f);
  bool fog = false;
  FogMode fog_mode = FogMode::Linear;
  Color fog_color = Color(0.5f, 0.5f, 0.5f, 1.0f);
  float fog_density = 0.01f;         // per unit (exponential modes)
  float fog_start_distance = 0.0f;   // units (linear mode)
  float fog_end_distance = 300.0f;   // units (linear mode)
  std::shared_ptr<Material> skybox;  // none: cameras that clear to the sky use their colour

  // How much of a surface this far from the camera shows through the fog: 1 clear, 0 all fog.
  float FogVisibility(float distance) const;
};

class RenderSettings : public Component, public SceneEnvironment {};

// The scene's settings, active or not; null when its builder added none.
RenderSettings* FindRenderSettings(const Scene& scene);
// The scene's settings, or the defaults.
const SceneEnvironment& EnvironmentOf(const Scene& scene);

}  // namespace engine
