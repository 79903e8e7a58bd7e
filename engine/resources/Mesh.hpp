#pragma once
// A triangle model in its object's local space: a car body, a wheel, the road of a track, a
// trackside board. Three indices a triangle. Normals, texture coordinates and vertex colours are
// optional (empty, or one per position). Submeshes split the index list into ranges, one per
// material slot of the renderer that draws it (a car body whose second slot carries the livery);
// with no submeshes the whole list is one. A triangle faces the side from which its corners turn
// clockwise (its recalculated normal points there).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// An axis-aligned box given by its centre and half sizes.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(const Vec3& p) const;
  static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

struct SubMesh {
  std::uint32_t index_start = 0;  // first index of the range
  std::uint32_t index_count = 0;  // a multiple of 3
};

class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> submeshes;
  Bounds bounds;
  std::uint32_t version = 0;  // bump after editing, so a renderer uploads again

  // Smooth normals: each vertex gets the area-weighted mean of its triangles' normals (up where
  // it touches only degenerate ones). Triangles with an index out of range are skipped.
  void RecalculateNormals();
  // The box around every position (an empty box at the origin for no positions).
  void RecalculateBounds();

  int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
  // Range i, or the whole index list when the mesh has no submeshes; an empty range for a bad i.
  SubMesh GetSubMesh(int i) const;
  std::size_t triangleCount() const { return indices.size() / 3; }
  // Every index in range, whole triangles, and every optional channel empty or one per position.
  bool IsValid() const;
};

}  // namespace engine
