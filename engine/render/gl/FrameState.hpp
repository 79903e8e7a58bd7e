#pragma once
// What the passes of one drawn frame share: the camera being drawn, the scene's lighting, and the
// count of draw calls the frame has made so far.

#include "engine/core/Math.hpp"

namespace engine {
class Camera;
}

namespace engine::gl {

struct CameraView {
  const Camera* camera = nullptr;
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Mat4 view_projection{1.0f};
  Vec3 position{0.0f};
  Vec3 right{1.0f, 0.0f, 0.0f};  // world directions of the camera's axes
  Vec3 up{0.0f, 1.0f, 0.0f};
  Vec3 forward{0.0f, 0.0f, 1.0f};
};

struct Lighting {
  Vec3 light_direction{0.0f, -1.0f, 0.0f};  // the way the sun's light travels (unit length)
  Vec3 light_color{1.0f};                   // colour × intensity
  Vec3 ambient{0.2f};
  Vec3 fog_color{0.5f};
  Vec4 fog{0.0f};  // mode (0 none, 1 linear, 2 exponential, 3 squared), start, end, density
};

struct DrawCounter {
  int calls = 0;
};

}  // namespace engine::gl
