#pragma once
// Builds the generated models: quads, boxes, cylinders and smooth strips, each face turned to
// face the side it is meant to be seen from (its normal is cross(b − a, c − a) of its first
// triangle, as the engine recalculates it), with texture coordinates and vertex colours.
// Submeshes split the index list for the material slots of a renderer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/resources/Mesh.hpp"

namespace assets {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

class MeshBuilder {
 public:
  std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv,
                          const Color& color = Color::White());
  // A triangle from three vertices already added, in this order.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  // A flat quad p0 p1 p2 p3 (a loop around its edge) seen from the side `outward` points to.
  void AddQuad(const Vec3 (&p)[4], const Vec2 (&uv)[4], const Vec3& outward, const Color& color = Color::White());
  // A flat triangle seen from the side `outward` points to.
  void AddTri(const Vec3 (&p)[3], const Vec2 (&uv)[3], const Vec3& outward, const Color& color = Color::White());
  // A closed convex polygon (a loop of points) as a fan, seen from `outward`.
  void AddConvexPolygon(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs, const Vec3& outward,
                        const Color& color = Color::White());

  // An axis-aligned box, every face with the whole 0..1 texture square unless `uv_scale` > 0,
  // which maps world units to texture repeats (for concrete and steel that tile).
  void AddBox(const Vec3& center, const Vec3& half, const Color& color = Color::White(), float uv_scale = 0.0f);
  // A box pitched `pitch_degrees` about X through its centre (spoilers, wings, seat backs).
  void AddBoxRotatedX(const Vec3& center, const Vec3& half, float pitch_degrees, const Color& color);
  // A cylinder along X from x0 to x1, with its side and both caps.
  void AddCylinderX(const Vec3& center, float x0, float x1, float radius, int segments, const Color& color);
  // A vertical cylinder (posts, pillars).
  void AddCylinderY(const Vec3& base, float height, float radius, int segments, const Color& color);

  // A strip of quads between two rails of points (rail_a[i], rail_b[i]), smooth along the strip
  // and sharp at its edges. `outward_hint(i)` says which side each quad faces.
  void AddStrip(const std::vector<Vec3>& rail_a, const std::vector<Vec3>& rail_b, const std::vector<Vec2>& uv_a,
                const std::vector<Vec2>& uv_b, const std::vector<Vec3>& outward_hint,
                const Color& color = Color::White());

  // A square tube of half thickness `radius` from a to b (roll-cage bars, gantry struts).
  void AddTube(const Vec3& a, const Vec3& b, float radius, const Color& color);

  // Rewrites the texture coordinates of the vertices from `first_vertex` on, from each vertex's
  // position and normal (boxes mapped onto a livery, for instance).
  template <class F>
  void RemapUVs(std::size_t first_vertex, F&& uv_of) {
    for (std::size_t i = first_vertex; i < positions_.size(); ++i) uvs_[i] = uv_of(positions_[i], normals_[i]);
  }
  // Adds everything another builder holds (its submeshes are not kept apart).
  void Append(const MeshBuilder& other);
  // Adds a copy of a finished mesh moved by `transform` (positions and normals; a mesh without
  // texture coordinates or colours gets (0, 0) and white), so repeated pieces — kerbs, boards,
  // wheels — become one mesh and one draw. Its submeshes are not kept apart.
  void AppendMesh(const engine::Mesh& mesh, const engine::Mat4& transform);

  // Ends the current submesh (material slot) and starts the next: a mesh that never calls this
  // has no submesh list (one slot), one call makes two submeshes, and so on.
  void BeginSubmesh();
  std::size_t vertexCount() const { return positions_.size(); }

  // The mesh, with its bounds; the builder is left empty.
  std::shared_ptr<engine::Mesh> Build(std::string name);

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
  std::vector<std::uint32_t> submesh_starts_;
};

// The normal a triangle's winding gives it (not normalised).
inline Vec3 FaceCross(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::cross(b - a, c - a); }

}  // namespace assets
