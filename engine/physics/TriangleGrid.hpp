#pragma once
// The triangles of a static surface (a track's road), in world space, bucketed in a uniform grid
// over the ground plane (XZ). A car's ground ray points straight down, so it reads a single cell,
// and of that only the triangles it could meet from its quarter of the cell: it costs the same on
// a 50,000-triangle circuit as on a short test strip. Any other ray walks the cells it crosses,
// nearest first, and stops at the first cell that holds its nearest hit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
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
  // their long chains of dependent steps and their waits on memory overlap in the processor: each
  // ray's answer is exactly the one it gets alone. The caller sets `origin` and `max_distance`
  // (nothing has a value of its own: a batch of them is made every frame); `found`, `distance`
  // and `normal` are the answer (the last two untouched on a miss).
  struct DownRay {
    Vec3 origin;
    float max_distance;
    bool found;
    float distance;
    Vec3 normal;
  };
  static_assert(std::is_trivially_default_constructible_v<DownRay>);
  static_assert(offsetof(DownRay, max_distance) == 3 * sizeof(float));  // read with the origin, as four floats
  void RaycastDownMany(std::span<DownRay> rays, const Vec3& unit_dir) const;
  // RaycastDown testing every triangle of the ray's grid cell, not only those its part of the cell
  // lists (as a ray from infinitely high does): the same answer, slower.
  bool RaycastDownWholeCell(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                            Vec3& normal) const;

 private:
  // Parts a cell has along x and along z for rays straight down (a power of two: a cell's figure
  // times it is exact), unless the grid would then have more than kMostDownParts parts (4 bytes
  // each; a vast ring road's grid), which keeps whole cells.
  static constexpr int kDownSplit = 2;
  static_assert((kDownSplit & (kDownSplit - 1)) == 0);
  static constexpr std::size_t kMostDownParts = std::size_t{1} << 20;

  struct Triangle {
    Vec3 v0;
    Vec3 e1;
    Vec3 e2;
    Vec3 normal;  // unit face normal
  };
  // What the ray test needs of a triangle for a ray straight down, worked out once (see
  // RayTriangleGiven; its first step, p, is (-e2.z, 0, e2.x) for that direction), with the
  // normal the ray reports: one line of the processor's cache, whose first three runs of four
  // floats, for four rays' triangles loaded side by side, turn into lanes of the test's figures.
  struct alignas(64) DownTriangle {
    Vec3 v0;
    float sign;  // of det
    Vec3 e1;
    float scale;  // |det|
    Vec3 e2;
    std::uint32_t index;  // its own place in down_triangles_
    Vec3 normal;
  };
  // The stretch of a ray straight down inside the bounds (RayAabbSpan for that direction); false
  // when it misses them.
  bool DownSpan(const Vec3& origin, float max_distance, float& t_enter, float& t_exit) const;
  // The cell a ray straight down reads, after its entry into the bounds at t_enter.
  bool RaycastDownFrom(const Vec3& origin, const Vec3& unit_dir, float t_enter, float t_exit, float& distance,
                       Vec3& normal) const;
  // RaycastDownFrom testing every triangle of the cell.
  bool WholeCellFrom(const Vec3& origin, const Vec3& unit_dir, float t_enter, float t_exit, float& distance,
                     Vec3& normal) const;
  // One triangle of that cell: the nearest hit so far becomes this one when the ray meets it nearer.
  static void TestDown(const DownTriangle& t, std::uint32_t index, const Vec3& origin, const Vec3& unit_dir,
                       float& best, std::uint32_t& best_index);
  // TestDown for four rays at once, lane k the ray from origins[k] (its x, y, z) along its own
  // list of triangles (lists[k], lengths[k] long; it tests nothing past its end), its nearest so
  // far best[k] and best_index[k]: each ray's answer is the one it gets alone.
  void TestDownFour(const float* const* origins, const std::uint32_t* const* lists, const std::uint32_t* lengths,
                    const Vec3& unit_dir, float* best, std::uint32_t* best_index) const;
  void BuildDownCells(const std::vector<std::uint32_t>& item_triangle);
  bool FootprintMeetsCell(const Triangle& t, int x, int z) const;
  std::size_t CellUnder(const Vec3& point) const;
  // The part of the grid cell under the point (CellUnder) that a ray straight down from it reads,
  // for a point within the bounds (DownSpan): CellX and CellZ's figures times the parts a cell
  // has, whose whole number is the cell's times the parts plus the part's (a figure of a point
  // within the bounds is not negative: its floor is where it is cut).
  std::size_t DownCellUnder(const Vec3& point) const {
    return DownCellAt((point.x - min_.x) * inv_part_size_, (point.z - min_.z) * inv_part_size_);
  }
  // DownCellUnder from the point's figures along x and z.
  std::size_t DownCellAt(float figure_x, float figure_z) const {
    const int px = std::clamp(static_cast<int>(figure_x), 0, parts_x_ - 1);
    const int pz = std::clamp(static_cast<int>(figure_z), 0, parts_z_ - 1);
    return static_cast<std::size_t>(pz) * static_cast<std::size_t>(parts_x_) + static_cast<std::size_t>(px);
  }
  int CellX(float x) const;
  int CellZ(float z) const;

  std::vector<Triangle> triangles_;
  // Cell c holds copies of its triangles in cell_items_[cell_start_[c] .. cell_start_[c + 1]), in
  // the order of triangles_; cells are row-major in z. A triangle over several cells is copied
  // into each: a ray across the road reads one short run of memory per cell, not a list of
  // indices into a table spread over the whole track.
  std::vector<std::uint32_t> cell_start_;
  std::vector<Triangle> cell_items_;
  // A ray straight down reads a part of its cell, down_split_ x down_split_ parts a cell (row-major
  // in z over the whole grid): in down_items_[down_start_[d] .. down_start_[d + 1]), the indices
  // (into down_triangles_, as into triangles_) of only those of the cell's triangles that such a
  // ray from part d could meet, in the cell's order. The others it would test in vain.
  std::vector<DownTriangle> down_triangles_;
  std::vector<std::uint32_t> down_start_;
  std::vector<std::uint32_t> down_items_;
  Vec3 min_{0.0f};
  Vec3 max_{0.0f};
  float cell_size_ = 1.0f;
  float inv_cell_size_ = 1.0f;
  int down_split_ = 1;
  float inv_part_size_ = 1.0f;  // down_split_ / cell_size_
  int parts_x_ = 0;             // nx_ * down_split_
  int parts_z_ = 0;
  int nx_ = 0;
  int nz_ = 0;
};

}  // namespace engine
