/*
 * Builds a camera's view and projection matrices and uses their product to carry points between
 * the world and the viewport. Nothing is cached: each conversion rebuilds both matrices from the
 * object's current transform and the caller's aspect, so the aspect must be that of the rectangle
 * the camera is drawn into. A separate helper sorts a scene's cameras by depth.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.hpp"

namespace engine {

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Our view space looks along +Z; OpenGL's along −Z with +X still right: mirror Z.
  const Mat4 mirror_z = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  // Applied right to left: shift the camera to the origin, undo its rotation, then mirror. A point
  // 5 units ahead of the camera ends at view z −5.
  return mirror_z * glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    const float half_h = orthographic_size;
    const float half_w = orthographic_size * aspect;
    return glm::ortho(-half_w, half_w, -half_h, half_h, near_clip_plane, far_clip_plane);
  }
  return glm::perspective(glm::radians(field_of_view), aspect, near_clip_plane, far_clip_plane);
}

Ray Camera::ViewportPointToRay(const Vec2& viewport_point, float aspect) const {
  const Mat4 inverse = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
  const Vec2 ndc = viewport_point * 2.0f - Vec2(1.0f);
  // Depth −1 is the near plane and +1 the far plane. Unprojecting both and dividing by w gives two
  // world points on the ray, which works for either projection.
  const Vec4 near_h = inverse * Vec4(ndc, -1.0f, 1.0f);
  const Vec4 far_h = inverse * Vec4(ndc, 1.0f, 1.0f);
  const Vec3 near_p = Vec3(near_h) / near_h.w;
  const Vec3 far_p = Vec3(far_h) / far_h.w;
  return Ray{near_p, glm::normalize(far_p - near_p)};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world, float aspect) const {
  const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = ProjectionMatrix(aspect) * view;
  // In perspective, w is 0 for a point level with the camera; 1 avoids dividing by zero.
  const float w = clip.w != 0.0f ? clip.w : 1.0f;
  const Vec2 ndc = Vec2(clip) / w;
  return Vec3((ndc + Vec2(1.0f)) * 0.5f, -view.z);
}

void CamerasInDrawOrder(const Scene& scene, std::vector<Camera*>& out) {
  out.clear();
  scene.FindComponents<Camera>(out);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine
