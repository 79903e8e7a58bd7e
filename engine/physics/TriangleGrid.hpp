#pragma once
// The triangles of a static surface (a track's road), in world space, bucketed in a uniform grid
// over the ground plane (XZ). A car's ground ray points straight down, so it reads a single cell:
// it costs the same on a 50,000-triangle circuit as on a short test strip. Any other ray walks
// the cells it crosses, nearest first, and stops at the first cell that holds its nearest hit.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class TriangleGrid {
 public:
  // Replaces the contents by the triangles of an index list (three indices a triangle; a trailing
  // incomplete triangle is ignored). Triangles of zero area and triangles with an index out of
  // range are dropped; returns how many had an index out of range.
  std::size_t Build(const std::vector<Vec3>& world_vertices, const std::vector<std::uint32_t>& indices);
  void Clear();

  bool empty() const { return triangles_.empty(); }
  std::size_t triangleCount() const { return triangles_.size(); }
  const Vec3& boundsMin() const { return min_; }
  const Vec3& boundsMax() const { return max_; }
  float cellSize() const { return cell_size_; }
  int cellsX() const { return nx_; }
  int cellsZ() const { return nz_; }
  // The most triangles that one cell lists (what a downward ray tests at worst).
  std::size_t maxTrianglesPerCell() const;

  // The nearest triangle along the ray within max_distance: its distance and its unit face normal
  // (either side; the caller turns it toward the ray).
  bool Raycast(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance, Vec3& normal) const;
  // Raycast for a direction straight down, (0, -1, 0) with zeros of either sign: the same answer
  // without the walk, as a car's ground ray (twenty a frame) reads a single cell.
  bool RaycastDown(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance, Vec3& normal) const;
  // RaycastDown for several rays along the same direction at once, a few side by side so that
  // their long chains of dependent steps overlap in the processor: each ray's answer is exactly
  // the one it gets alone. `found`, `distance` and `normal` are its answer (the last two untouched
  // on a miss).
  struct DownRay {
    Vec3 origin{0.0f};
    float max_distance = 0.0f;
    bool found = false;
    float distance = 0.0f;
    Vec3 normal{0.0f};
  };
  void RaycastDownMany(std::span<DownRay> rays, const Vec3& unit_dir) const;

 private:
  struct Triangle {
    Vec3 v0;
    Vec3 e1;
    Vec3 e2;
    // The first step of the ray test for a ray straight down (see RayTriangleGiven).
    Vec3 p_down;
    float det_down;
    Vec3 normal;  // unit face normal
  };

  // The stretch of a ray straight down inside the bounds (RayAabbSpan for that direction); false
  // when it misses them.
  bool DownSpan(const Vec3& origin, float max_distance, float& t_enter, float& t_exit) const;
  // The cell a ray straight down reads, after its entry into the bounds at t_enter.
  bool RaycastDownFrom(const Vec3& origin, const Vec3& unit_dir, float t_enter, float t_exit, float& distance,
                       Vec3& normal) const;
  // One triangle of that cell: the nearest hit so far becomes this one when the ray meets it nearer.
  static void TestDown(const Triangle& t, const Vec3& origin, const Vec3& unit_dir, float& best,
                       const Triangle*& best_triangle);
  bool FootprintMeetsCell(const Triangle& t, int x, int z) const;
  std::size_t CellUnder(const Vec3& point) const;
  int CellX(float x) const;
  int CellZ(float z) const;

  std::vector<Triangle> triangles_;
  // Cell c holds copies of its triangles in cell_items_[cell_start_[c] .. cell_start_[c + 1]), in
  // the order of triangles_; cells are row-major in z. A triangle over several cells is copied
  // into each: a ground ray then reads one short run of memory, not a list of indices into a
  // table spread over the whole track.
  std::vector<std::uint32_t> cell_start_;
  std::vector<Triangle> cell_items_;
  Vec3 min_{0.0f};
  Vec3 max_{0.0f};
  float cell_size_ = 1.0f;
  float inv_cell_size_ = 1.0f;
  int nx_ = 0;
  int nz_ = 0;
};

}  // namespace engine
