#pragma once
// A view into the scene: the follow camera behind the user's car, the menu camera, the minimap's
// top-down map camera. It looks along its object's +Z. The window draws the enabled cameras in
// order of depth, each into its viewport rectangle (fractions of the window, origin bottom
// left), showing the layers of its culling mask.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Scene;

enum class CameraClear : std::uint8_t { Skybox, SolidColor, DepthOnly, Nothing };

struct ViewportRect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;  // fractions of the window
};

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera : public Component {
 public:
  static constexpr std::uint32_t kEveryLayer = 0xFFFFFFFFu;

  // Whether objects on this layer (0..31) are drawn by this camera.
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((culling_mask >> layer) & 1u) != 0; }

  // World to view space (OpenGL's convention: the camera looks down −Z), scale ignored.
  Mat4 ViewMatrix() const;
  // View to clip space for a viewport of this width / height.
  Mat4 ProjectionMatrix(float aspect) const;
  // The ray through a point of the viewport ((0, 0) bottom left, (1, 1) top right), starting on
  // the near plane: what the player points at.
  Ray ViewportPointToRay(const Vec2& viewport_point, float aspect) const;
  // Where a world point lands in the viewport (x, y as above) and its distance along the view (z,
  // negative behind the camera).
  Vec3 WorldToViewportPoint(const Vec3& world, float aspect) const;

  bool orthographic = false;
  float field_of_view = 60.0f;     // degrees, vertical (perspective)
  float orthographic_size = 5.0f;  // units, half the view's height (orthographic)
  float near_clip_plane = 0.3f;    // units
  float far_clip_plane = 1000.0f;  // units
  ViewportRect rect;
  CameraClear clear_flags = CameraClear::Skybox;
  Color background_color = Color(0.19f, 0.3f, 0.47f, 1.0f);
  float depth = 0.0f;  // lower draws first; a higher one draws over it
  std::uint32_t culling_mask = kEveryLayer;
};

// The enabled cameras of a scene in drawing order (by depth, then creation order).
void CamerasInDrawOrder(const Scene& scene, std::vector<Camera*>& out);

}  // namespace engine
