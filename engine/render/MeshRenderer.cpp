/*
 * Treats the front of the material list as the main material; a static null pointer lets an empty
 * list still return a reference.
 */
#include "engine/render/MeshRenderer.hpp"

namespace engine {

const std::shared_ptr<Material>& MeshRenderer::material() const {
  static const std::shared_ptr<Material> kNone;
  return materials.empty() ? kNone : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material_) {
  if (materials.empty()) {
    materials.push_back(std::move(material_));
  } else {
    materials.front() = std::move(material_);
  }
}

}  // namespace engine
