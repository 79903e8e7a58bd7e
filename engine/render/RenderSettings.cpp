/*
 * Computes how much of a surface shows through a scene's fog, and finds the scene's lighting
 * settings or one shared set of defaults.
 */
#include "engine/render/RenderSettings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.hpp"

namespace engine {

float SceneEnvironment::FogVisibility(float distance) const {
  if (!fog) return 1.0f;
  const float d = std::max(distance, 0.0f);
  switch (fog_mode) {
    case FogMode::Linear: {
      const float span = fog_end_distance - fog_start_distance;
      // With no span the fog is a hard wall at the start distance, and the division below is
      // avoided.
      if (span <= 0.0f) return d < fog_start_distance ? 1.0f : 0.0f;
      // From 0 to 300, a surface 75 units away gives 225 / 300 = 0.75.
      return std::clamp((fog_end_distance - d) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
      return std::exp(-fog_density * d);
    case FogMode::ExponentialSquared: {
      const float x = fog_density * d;
      return std::exp(-x * x);
    }
  }
  return 1.0f;
}

// The true makes the search include inactive objects.
RenderSettings* FindRenderSettings(const Scene& scene) { return scene.FindComponent<RenderSettings>(true); }

const SceneEnvironment& EnvironmentOf(const Scene& scene) {
  static const SceneEnvironment kDefaults;
  const RenderSettings* settings = FindRenderSettings(scene);
  return settings ? static_cast<const SceneEnvironment&>(*settings) : kDefaults;
}

}  // namespace engine
