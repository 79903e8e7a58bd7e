#pragma once
// Draws a mesh on its object: a car body, a wheel, the road, a board. Material slot i paints
// submesh i of the mesh; materials are shared, so repainting one repaints every renderer using
// it. The object's layer decides which cameras show it.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> material_) : mesh(std::move(mesh_)) {
    materials.push_back(std::move(material_));
  }

  // The first slot's material (null when there is none).
  const std::shared_ptr<Material>& material() const;
  // Puts a material in the first slot, adding the slot when there is none.
  void SetMaterial(std::shared_ptr<Material> material_);
  int layer() const { return object().layer(); }

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool cast_shadows = false;
};

}  // namespace engine
