#include "engine/physics/TriangleGrid.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "engine/core/MathLanes.hpp"
#include "engine/physics/Geometry.hpp"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A cell's edge is about half the side of one quad of the surface seen from above (the square
// root of twice the mean area of the triangles' shadows on XZ), so a cell of a road lists a
// handful of triangles: a road's long strips cross many cells, and a ground ray tests all the
// triangles of its cell (half the quad side halves them against a cell of a whole quad).
constexpr float kCellPerQuadSide = 0.5f;
// But the grid never has more cells than this many per triangle: a ring road leaves most of its
// bounds empty, and the empty cells still cost memory (4 bytes each).
constexpr std::size_t kMaxCellsPerTriangle = 32;
// Smallest cell edge, world units (a surface of slivers or of a single point).
constexpr float kMinCellSize = 1e-3f;
// The bounds grow by this fraction of their size (plus kBoundsMargin units) so that a flat road
// is a slab of some thickness and the rays that graze its rim still enter it.
constexpr float kBoundsGrowth = 1e-4f;
constexpr float kBoundsMargin = 1e-3f;
// The cell square is grown by this factor in the footprint test, so that rounding never leaves
// out a triangle that just touches a cell (dimensionless).
constexpr float kCellOverlapSlack = 1.001f;
// A ray straight down meets a triangle only over its shadow on the ground plane grown by the edge
// tolerance of the test and by rounding, both far below this fraction of the surface's extent
// (plus a cell): a triangle is listed in each part of a cell within that distance of its shadow.
constexpr double kDownReachPerExtent = 1e-5;
// Directions with a smaller horizontal component stay in one column of cells (unit vectors).
constexpr float kVerticalEpsilon = 1e-12f;
const Vec3 kDown(0.0f, -1.0f, 0.0f);
// No triangle met yet.
constexpr std::uint32_t kNoTriangle = std::numeric_limits<std::uint32_t>::max();
// What a ray past the end of its list tests, laid out as a DownTriangle: not-a-numbers, which
// pass the edge tests but never give a distance that counts, so that it is never met.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
alignas(64) constexpr float kNeverMet[16] = {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN,
                                             kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};

// Asks for the line of memory holding `p` without waiting for it.
inline void Prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

}  // namespace

void TriangleGrid::Clear() {
  triangles_.clear();
  cell_start_.clear();
  cell_items_.clear();
  down_triangles_.clear();
  down_start_.clear();
  down_items_.clear();
  min_ = max_ = Vec3(0.0f);
  cell_size_ = inv_cell_size_ = inv_part_size_ = 1.0f;
  down_split_ = 1;
  parts_x_ = parts_z_ = 0;
  nx_ = nz_ = 0;
}

std::size_t TriangleGrid::Build(const std::vector<Vec3>& world_vertices, const std::vector<std::uint32_t>& indices) {
  Clear();
  std::size_t bad_indices = 0;
  triangles_.reserve(indices.size() / 3);
  down_triangles_.reserve(indices.size() / 3);
  Vec3 lo(kInfinity);
  Vec3 hi(-kInfinity);
  double footprint_sum = 0.0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i];
    const std::uint32_t b = indices[i + 1];
    const std::uint32_t c = indices[i + 2];
    if (a >= world_vertices.size() || b >= world_vertices.size() || c >= world_vertices.size()) {
      ++bad_indices;
      continue;
    }
    const Vec3& v0 = world_vertices[a];
    Triangle t{v0, world_vertices[b] - v0, world_vertices[c] - v0, Vec3(0.0f)};
    if (glm::dot(glm::cross(t.e1, t.e2), glm::cross(t.e1, t.e2)) <= 0.0f) continue;
    t.normal = glm::normalize(glm::cross(t.e1, t.e2));
    triangles_.push_back(t);
    // RayTriangleGiven's figures for the direction straight down, as it works them out.
    DownTriangle down{t.v0, 0.0f, t.e1, 0.0f, t.e2, static_cast<std::uint32_t>(down_triangles_.size()), t.normal};
    const float det = glm::dot(t.e1, glm::cross(kDown, t.e2));
    down.sign = det > 0.0f ? 1.0f : -1.0f;
    down.scale = det * down.sign;
    // Parallel to the ray: never met, listed in no part of a cell.
    if (det > -kParallelDeterminant && det < kParallelDeterminant) down.scale = -1.0f;
    down_triangles_.push_back(down);
    const Vec3 tmin = glm::min(v0, glm::min(world_vertices[b], world_vertices[c]));
    const Vec3 tmax = glm::max(v0, glm::max(world_vertices[b], world_vertices[c]));
    lo = glm::min(lo, tmin);
    hi = glm::max(hi, tmax);
    footprint_sum += std::fabs(static_cast<double>(t.e1.x) * t.e2.z - static_cast<double>(t.e1.z) * t.e2.x);
  }
  if (triangles_.empty()) {
    Clear();
    return bad_indices;
  }

  const Vec3 grow = (hi - lo) * kBoundsGrowth + Vec3(kBoundsMargin);
  min_ = lo - grow;
  max_ = hi + grow;

  const double width = static_cast<double>(max_.x - min_.x);
  const double depth = static_cast<double>(max_.z - min_.z);
  const double count = static_cast<double>(triangles_.size());
  // footprint_sum holds twice the shadow areas: one quad per triangle.
  double cell = std::sqrt(footprint_sum / count) * kCellPerQuadSide;
  const double max_cells = count * static_cast<double>(kMaxCellsPerTriangle);
  cell = std::max({cell, std::sqrt(width * depth / max_cells), static_cast<double>(kMinCellSize)});
  // A surface much longer than wide could still exceed the budget along its long side.
  cell = std::max(cell, std::max(width, depth) / max_cells);
  cell_size_ = static_cast<float>(cell);
  inv_cell_size_ = 1.0f / cell_size_;
  nx_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
  nz_ = std::max(1, static_cast<int>(std::ceil(depth / cell)));

  // Counting pass, prefix sums, then the filling pass (a compact list per cell).
  const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_);
  cell_start_.assign(cells + 1, 0);
  auto for_each_cell = [this](const Triangle& t, auto&& visit) {
    const Vec3 p1 = t.v0 + t.e1;
    const Vec3 p2 = t.v0 + t.e2;
    const int x0 = CellX(std::min({t.v0.x, p1.x, p2.x}));
    const int x1 = CellX(std::max({t.v0.x, p1.x, p2.x}));
    const int z0 = CellZ(std::min({t.v0.z, p1.z, p2.z}));
    const int z1 = CellZ(std::max({t.v0.z, p1.z, p2.z}));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        if (x0 == x1 || z0 == z1 || FootprintMeetsCell(t, x, z)) {
          visit(static_cast<std::size_t>(z) * static_cast<std::size_t>(nx_) + x);
        }
      }
    }
  };
  for (const Triangle& t : triangles_) for_each_cell(t, [this](std::size_t c) { ++cell_start_[c + 1]; });
  for (std::size_t c = 0; c < cells; ++c) cell_start_[c + 1] += cell_start_[c];
  cell_items_.resize(cell_start_[cells]);
  std::vector<std::uint32_t> item_triangle(cell_items_.size());
  std::vector<std::uint32_t> fill(cell_start_.begin(), cell_start_.end() - 1);
  for (std::size_t i = 0; i < triangles_.size(); ++i) {
    for_each_cell(triangles_[i], [&](std::size_t c) {
      item_triangle[fill[c]] = static_cast<std::uint32_t>(i);
      cell_items_[fill[c]++] = triangles_[i];
    });
  }
  BuildDownCells(item_triangle);
  return bad_indices;
}

namespace {

// Whether a triangle's shadow on the ground plane (three points x, z) meets a rectangle: the
// separating axes are the rectangle's own and the triangle's edge normals. In double precision,
// far finer than the reach the rectangle was grown by.
bool ShadowMeetsRectangle(const std::array<double, 3>& x, const std::array<double, 3>& z, double x0, double z0,
                          double x1, double z1) {
  if (std::max({x[0], x[1], x[2]}) < x0 || std::min({x[0], x[1], x[2]}) > x1) return false;
  if (std::max({z[0], z[1], z[2]}) < z0 || std::min({z[0], z[1], z[2]}) > z1) return false;
  const double cx = 0.5 * (x0 + x1);
  const double cz = 0.5 * (z0 + z1);
  const double hx = 0.5 * (x1 - x0);
  const double hz = 0.5 * (z1 - z0);
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const double nx = -(z[j] - z[i]);
    const double nz = x[j] - x[i];
    const double r = hx * std::fabs(nx) + hz * std::fabs(nz);
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (int k = 0; k < 3; ++k) {
      const double a = nx * (x[k] - cx) + nz * (z[k] - cz);
      lo = std::min(lo, a);
      hi = std::max(hi, a);
    }
    if (lo > r || hi < -r) return false;
  }
  return true;
}

}  // namespace

void TriangleGrid::BuildDownCells(const std::vector<std::uint32_t>& item_triangle) {
  // A part of a cell stands for the points whose figures in DownCellUnder lead to it: its square
  // of the grid, the rim parts reaching to the bounds and past, all grown by the reach, which
  // also covers the rounding of those figures.
  const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_);
  down_split_ = cells * kDownSplit * kDownSplit <= kMostDownParts ? kDownSplit : 1;
  inv_part_size_ = inv_cell_size_ * static_cast<float>(down_split_);
  parts_x_ = nx_ * down_split_;
  parts_z_ = nz_ * down_split_;
  const double part = static_cast<double>(cell_size_) / down_split_;
  const double reach = kDownReachPerExtent * (static_cast<double>(max_.x - min_.x) +
                                              static_cast<double>(max_.z - min_.z) + static_cast<double>(cell_size_));
  const int parts_x = parts_x_;
  const int parts_z = parts_z_;
  const double far_x = std::max(static_cast<double>(max_.x), static_cast<double>(min_.x) + parts_x * part);
  const double far_z = std::max(static_cast<double>(max_.z), static_cast<double>(min_.z) + parts_z * part);
  down_start_.assign(static_cast<std::size_t>(parts_x) * static_cast<std::size_t>(parts_z) + 1, 0);
  down_items_.clear();
  down_items_.reserve(cell_items_.size() * 2);
  std::size_t d = 0;
  for (int pz = 0; pz < parts_z; ++pz) {
    const double z0 = pz == 0 ? -std::numeric_limits<double>::infinity() : min_.z + pz * part - reach;
    const double z1 = pz == parts_z - 1 ? far_z + reach : min_.z + (pz + 1) * part + reach;
    for (int px = 0; px < parts_x; ++px, ++d) {
      const double x0 = px == 0 ? -std::numeric_limits<double>::infinity() : min_.x + px * part - reach;
      const double x1 = px == parts_x - 1 ? far_x + reach : min_.x + (px + 1) * part + reach;
      const std::size_t cell = static_cast<std::size_t>(pz / down_split_) * static_cast<std::size_t>(nx_) +
                               static_cast<std::size_t>(px / down_split_);
      for (std::uint32_t item = cell_start_[cell]; item < cell_start_[cell + 1]; ++item) {
        const std::uint32_t i = item_triangle[item];
        if (down_triangles_[i].scale < 0.0f) continue;
        const Triangle& t = triangles_[i];
        const std::array<double, 3> x = {t.v0.x, static_cast<double>(t.v0.x) + t.e1.x,
                                         static_cast<double>(t.v0.x) + t.e2.x};
        const std::array<double, 3> z = {t.v0.z, static_cast<double>(t.v0.z) + t.e1.z,
                                         static_cast<double>(t.v0.z) + t.e2.z};
        if (ShadowMeetsRectangle(x, z, x0, z0, x1, z1)) down_items_.push_back(i);
      }
      down_start_[d + 1] = static_cast<std::uint32_t>(down_items_.size());
    }
  }
  down_items_.shrink_to_fit();
}

bool TriangleGrid::FootprintMeetsCell(const Triangle& t, int x, int z) const {
  // Separating axis test in the ground plane between the triangle's shadow and the cell square,
  // on the triangle's three edge normals (the square's own axes are settled by the caller's
  // bounding range). A long diagonal triangle so lists only the cells it really covers.
  const Vec2 p[3] = {Vec2(t.v0.x, t.v0.z), Vec2(t.v0.x + t.e1.x, t.v0.z + t.e1.z),
                     Vec2(t.v0.x + t.e2.x, t.v0.z + t.e2.z)};
  const Vec2 lo(min_.x + static_cast<float>(x) * cell_size_, min_.z + static_cast<float>(z) * cell_size_);
  const Vec2 center = lo + Vec2(0.5f * cell_size_);
  const float half = 0.5f * cell_size_;
  for (int i = 0; i < 3; ++i) {
    const Vec2 edge = p[(i + 1) % 3] - p[i];
    const Vec2 n(-edge.y, edge.x);
    if (n.x == 0.0f && n.y == 0.0f) continue;
    const float a = glm::dot(n, p[0] - center);
    const float b = glm::dot(n, p[1] - center);
    const float c = glm::dot(n, p[2] - center);
    const float r = half * (std::fabs(n.x) + std::fabs(n.y)) * kCellOverlapSlack;
    if (std::min({a, b, c}) > r || std::max({a, b, c}) < -r) return false;
  }
  return true;
}

std::size_t TriangleGrid::maxTrianglesPerCell() const {
  std::size_t most = 0;
  for (std::size_t c = 0; c + 1 < cell_start_.size(); ++c)
    most = std::max<std::size_t>(most, cell_start_[c + 1] - cell_start_[c]);
  return most;
}

int TriangleGrid::CellX(float x) const {
  const int i = static_cast<int>(std::floor((x - min_.x) * inv_cell_size_));
  return std::clamp(i, 0, nx_ - 1);
}

int TriangleGrid::CellZ(float z) const {
  const int i = static_cast<int>(std::floor((z - min_.z) * inv_cell_size_));
  return std::clamp(i, 0, nz_ - 1);
}

bool TriangleGrid::Raycast(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                           Vec3& normal) const {
  float t_enter = 0.0f;
  float t_exit = 0.0f;
  if (triangles_.empty() || !RayAabbSpan(origin, unit_dir, max_distance, min_, max_, t_enter, t_exit)) return false;
  // A ray straight down (a car's ground ray, twenty a frame) reads part of one cell, whose
  // triangles have the first step of their test done already. Whatever the signs of the
  // direction's zero components, that step gives the same det and u: the signs change only zero
  // terms of sums that are not zero, and a zero reads alike in every test.
  if (unit_dir.x == 0.0f && unit_dir.z == 0.0f && unit_dir.y == kDown.y) {
    return RaycastDownFrom(origin, unit_dir, t_enter, t_exit, distance, normal);
  }

  // Walk the columns of cells the ray crosses over the ground plane (2D DDA), nearest first.
  const Vec3 entry = origin + unit_dir * t_enter;
  int ix = CellX(entry.x);
  int iz = CellZ(entry.z);
  const int step_x = unit_dir.x > 0.0f ? 1 : -1;
  const int step_z = unit_dir.z > 0.0f ? 1 : -1;
  float next_x = kInfinity;
  float next_z = kInfinity;
  float delta_x = kInfinity;
  float delta_z = kInfinity;
  if (std::fabs(unit_dir.x) > kVerticalEpsilon) {
    const float boundary = min_.x + static_cast<float>(ix + (step_x > 0 ? 1 : 0)) * cell_size_;
    next_x = (boundary - origin.x) / unit_dir.x;
    delta_x = cell_size_ / std::fabs(unit_dir.x);
  }
  if (std::fabs(unit_dir.z) > kVerticalEpsilon) {
    const float boundary = min_.z + static_cast<float>(iz + (step_z > 0 ? 1 : 0)) * cell_size_;
    next_z = (boundary - origin.z) / unit_dir.z;
    delta_z = cell_size_ / std::fabs(unit_dir.z);
  }

  float best = t_exit;
  const Triangle* best_triangle = nullptr;
  for (;;) {
    const std::size_t cell = static_cast<std::size_t>(iz) * static_cast<std::size_t>(nx_) + ix;
    const Triangle* end = cell_items_.data() + cell_start_[cell + 1];
    for (const Triangle* t = cell_items_.data() + cell_start_[cell]; t != end; ++t) {
      float d = 0.0f;
      if (RayTriangle(origin, unit_dir, best, t->v0, t->e1, t->e2, d)) {
        best = d;
        best_triangle = t;
      }
    }
    // A triangle listed only by later cells is met beyond this cell's exit.
    const float cell_exit = std::min(next_x, next_z);
    if (best_triangle && best <= cell_exit) break;
    if (cell_exit >= t_exit) break;
    if (next_x < next_z) {
      ix += step_x;
      if (ix < 0 || ix >= nx_) break;
      next_x += delta_x;
    } else {
      iz += step_z;
      if (iz < 0 || iz >= nz_) break;
      next_z += delta_z;
    }
  }
  if (!best_triangle) return false;
  distance = best;
  normal = best_triangle->normal;
  return true;
}

std::size_t TriangleGrid::CellUnder(const Vec3& point) const {
  return static_cast<std::size_t>(CellZ(point.z)) * static_cast<std::size_t>(nx_) +
         static_cast<std::size_t>(CellX(point.x));
}

bool TriangleGrid::DownSpan(const Vec3& origin, float max_distance, float& t_enter, float& t_exit) const {
  // RayAabbSpan for this direction: the ground-plane slabs must hold the origin, and along y the
  // direction's inverse is -1.
  if (triangles_.empty() || origin.x < min_.x || origin.x > max_.x || origin.z < min_.z || origin.z > max_.z) {
    return false;
  }
  float t1 = (min_.y - origin.y) * -1.0f;
  float t2 = (max_.y - origin.y) * -1.0f;
  if (t1 > t2) std::swap(t1, t2);
  t_enter = t1 > 0.0f ? t1 : 0.0f;
  t_exit = t2 < max_distance ? t2 : max_distance;
  return !(t_enter > t_exit);
}

bool TriangleGrid::RaycastDown(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                               Vec3& normal) const {
  float t_enter = 0.0f;
  float t_exit = 0.0f;
  if (!DownSpan(origin, max_distance, t_enter, t_exit)) return false;
  return RaycastDownFrom(origin, unit_dir, t_enter, t_exit, distance, normal);
}

void TriangleGrid::RaycastDownMany(std::span<DownRay> rays, const Vec3& unit_dir) const {
  // The road a field's rays read is seldom still in the nearest caches a frame later: each step
  // is done for all the rays before the next (where each reads, the starts of their lists, their
  // triangles called in), so that their waits on memory overlap; then the tests, four rays side by
  // side in the lanes of one register, a triangle of each in turn.
  constexpr std::size_t kAtOnce = 32;
  constexpr std::size_t kSideBySide = 4;
  static_assert(kAtOnce % kSideBySide == 0);
  if (triangles_.empty()) {
    for (DownRay& ray : rays) ray.found = false;
    return;
  }
  for (std::size_t start = 0; start < rays.size(); start += kAtOnce) {
    const std::size_t count = std::min(kAtOnce, rays.size() - start);
    // Filled for the first `count` rays, and `lanes` past them as rays that test nothing.
    const std::size_t lanes = (count + kSideBySide - 1) / kSideBySide * kSideBySide;
    std::array<const std::uint32_t*, kAtOnce> list;
    std::array<std::uint32_t, kAtOnce> length;
    alignas(16) std::array<std::uint32_t, kAtOnce> best_index;
    alignas(16) std::array<float, kAtOnce> best;
    // DownSpan four rays at a time (each ray's origin and reach are four floats in a row), with
    // the figures of the part of a cell each reads.
    for (std::size_t group = 0; group < lanes; group += kSideBySide) {
      const float* from[kSideBySide];
      for (std::size_t k = 0; k < kSideBySide; ++k) from[k] = &rays[start + (group + k < count ? group + k : group)].origin.x;
      Lanes4 ox = Load4(from[0]), oy = Load4(from[1]), oz = Load4(from[2]), reach = Load4(from[3]);
      Transpose4(ox, oy, oz, reach);
      const Mask4 outside = (ox < Splat4(min_.x)) | (ox > Splat4(max_.x)) | (oz < Splat4(min_.z)) | (oz > Splat4(max_.z));
      const Lanes4 t1 = (Splat4(min_.y) - oy) * Splat4(-1.0f);
      const Lanes4 t2 = (Splat4(max_.y) - oy) * Splat4(-1.0f);
      const Mask4 swap = t1 > t2;
      const Lanes4 low = Select4(swap, t2, t1);
      const Lanes4 high = Select4(swap, t1, t2);
      const Lanes4 zero = Splat4(0.0f);
      const Lanes4 t_enter = Select4(low > zero, low, zero);
      const Lanes4 t_exit = Select4(high < reach, high, reach);
      const unsigned spans = Bits4(AndNot4(!outside, t_enter > t_exit));
      const unsigned endless = Bits4(!(oy < Splat4(kInfinity)));
      alignas(16) float enter[kSideBySide];
      alignas(16) float figure_x[kSideBySide];
      alignas(16) float figure_z[kSideBySide];
      Store4(enter, t_enter);
      Store4(best.data() + group, t_exit);
      Store4(figure_x, (ox - Splat4(min_.x)) * Splat4(inv_part_size_));
      Store4(figure_z, (oz - Splat4(min_.z)) * Splat4(inv_part_size_));
      for (std::size_t k = 0; k < kSideBySide; ++k) {
        const std::size_t i = group + k;
        best_index[i] = kNoTriangle;
        list[i] = nullptr;
        length[i] = 0;
        if (i >= count) continue;
        DownRay& ray = rays[start + i];
        ray.found = false;
        if (((spans >> k) & 1u) == 0) continue;
        if ((endless >> k) & 1u) {
          ray.found = WholeCellFrom(ray.origin, unit_dir, enter[k], best[i], ray.distance, ray.normal);
          continue;
        }
        // With no horizontal component the ray enters the bounds over its origin.
        const std::size_t part = DownCellAt(figure_x[k], figure_z[k]);
        const std::uint32_t first = down_start_[part];
        list[i] = down_items_.data() + first;
        length[i] = down_start_[part + 1] - first;
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      for (std::uint32_t k = 0; k < length[i]; ++k) Prefetch(&down_triangles_[list[i][k]]);
    }
    for (std::size_t group = 0; group < lanes; group += kSideBySide) {
      const float* origins[kSideBySide];
      for (std::size_t k = 0; k < kSideBySide; ++k) {
        const std::size_t i = group + k < count ? group + k : group;
        origins[k] = &rays[start + i].origin.x;
      }
      TestDownFour(origins, list.data() + group, length.data() + group, unit_dir, best.data() + group,
                   best_index.data() + group);
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (best_index[i] == kNoTriangle) continue;
      DownRay& ray = rays[start + i];
      ray.found = true;
      ray.distance = best[i];
      ray.normal = down_triangles_[best_index[i]].normal;
    }
  }
}

bool TriangleGrid::RaycastDownFrom(const Vec3& origin, const Vec3& unit_dir, float t_enter, float t_exit,
                                   float& distance, Vec3& normal) const {
  // The walk above would stop after the entry cell: with no horizontal component the ray never
  // leaves that column, and enters it over its origin.
  if (!(origin.y < kInfinity)) return WholeCellFrom(origin, unit_dir, t_enter, t_exit, distance, normal);
  const std::size_t part = DownCellUnder(origin);
  float best = t_exit;
  std::uint32_t best_index = kNoTriangle;
  const std::uint32_t* end = down_items_.data() + down_start_[part + 1];
  for (const std::uint32_t* i = down_items_.data() + down_start_[part]; i != end; ++i) {
    TestDown(down_triangles_[*i], *i, origin, unit_dir, best, best_index);
  }
  if (best_index == kNoTriangle) return false;
  distance = best;
  normal = down_triangles_[best_index].normal;
  return true;
}

bool TriangleGrid::RaycastDownWholeCell(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                                        Vec3& normal) const {
  float t_enter = 0.0f;
  float t_exit = 0.0f;
  if (!DownSpan(origin, max_distance, t_enter, t_exit)) return false;
  return WholeCellFrom(origin, unit_dir, t_enter, t_exit, distance, normal);
}

bool TriangleGrid::WholeCellFrom(const Vec3& origin, const Vec3& unit_dir, float t_enter, float t_exit, float& distance,
                                 Vec3& normal) const {
  // From infinitely high and with no end, the test's figures are not-a-numbers and infinities
  // that any triangle of the cell may pass: every one of them is tested, as it is listed.
  const std::size_t cell = CellUnder(origin + unit_dir * t_enter);
  float best = t_exit;
  const Triangle* best_triangle = nullptr;
  const Triangle* end = cell_items_.data() + cell_start_[cell + 1];
  for (const Triangle* t = cell_items_.data() + cell_start_[cell]; t != end; ++t) {
    const Vec3 p = glm::cross(kDown, t->e2);
    float d = 0.0f;
    if (RayTriangleGiven(origin, unit_dir, best, t->v0, t->e1, t->e2, p, glm::dot(t->e1, p), d)) {
      best = d;
      best_triangle = t;
    }
  }
  if (!best_triangle) return false;
  distance = best;
  normal = best_triangle->normal;
  return true;
}

void TriangleGrid::TestDown(const DownTriangle& t, std::uint32_t index, const Vec3& origin, const Vec3& unit_dir,
                            float& best, std::uint32_t& best_index) {
  // RayTriangleGiven with every test worked out and none of them branched on: which triangles of
  // a cell a ray meets follows no pattern the processor could guess, and the rays of a field's
  // cars, cast together, overlap only while no guess has to be undone. The same numbers, the same
  // tests (a not-a-number passes them alike), the same answer; a triangle parallel to the ray is
  // listed nowhere.
  // p = cross(kDown, e2) = (-e2.z, 0, e2.x) to the value: the same sums of the same values.
  const Vec3 s = origin - t.v0;
  const float u = glm::dot(s, Vec3(-t.e2.z, 0.0f, t.e2.x)) * t.sign;
  const float low = -kEdgeTolerance * t.scale;
  const float high = (1.0f + kEdgeTolerance) * t.scale;
  const bool in_u = !(u < low) & !(u > high);
  const Vec3 q = glm::cross(s, t.e1);
  const float v = glm::dot(unit_dir, q) * t.sign;
  const bool in_v = !(v < low) & !(u + v > high);
  const float along = glm::dot(t.e2, q) * t.sign;
  const bool in_reach = !(along < 0.0f) & !(along > best * t.scale);
  const float d = along / t.scale;
  const bool met = in_u & in_v & in_reach & (d <= best);
  // Picked by masks: a compiler would branch on `met` again.
  const std::uint32_t keep = 0u - static_cast<std::uint32_t>(met);
  best = std::bit_cast<float>((std::bit_cast<std::uint32_t>(d) & keep) | (std::bit_cast<std::uint32_t>(best) & ~keep));
  best_index = (index & keep) | (best_index & ~keep);
}

void TriangleGrid::TestDownFour(const float* const* origins, const std::uint32_t* const* lists,
                                const std::uint32_t* lengths, const Vec3& unit_dir, float* best,
                                std::uint32_t* best_index) const {
  // TestDown lane by lane: the same operations on the same values in the same order, the tests as
  // masks, the nearest so far picked by them.
  const std::uint32_t rounds = std::max({lengths[0], lengths[1], lengths[2], lengths[3]});
  if (rounds == 0) return;
  // Four floats a run: (x, y, z, reach) of the rays; (v0, sign), (e1, scale), (e2, index) of the
  // triangles.
  Lanes4 ox = Load4(origins[0]), oy = Load4(origins[1]), oz = Load4(origins[2]), unused = Load4(origins[3]);
  Transpose4(ox, oy, oz, unused);
  const Lanes4 ux = Splat4(unit_dir.x);
  const Lanes4 uy = Splat4(unit_dir.y);
  const Lanes4 uz = Splat4(unit_dir.z);
  const Lanes4 zero = Splat4(0.0f);
  Lanes4 nearest = Load4(best);
  Lanes4 nearest_index = LoadBits4(best_index);
  const float* const triangles = reinterpret_cast<const float*>(down_triangles_.data());
  constexpr std::size_t kFloats = sizeof(DownTriangle) / sizeof(float);
  static_assert(offsetof(DownTriangle, sign) == 3 * sizeof(float) && offsetof(DownTriangle, e1) == 4 * sizeof(float) &&
                offsetof(DownTriangle, scale) == 7 * sizeof(float) && offsetof(DownTriangle, e2) == 8 * sizeof(float) &&
                offsetof(DownTriangle, index) == 11 * sizeof(float) && sizeof(std::uint32_t) == sizeof(float));
  for (std::uint32_t r = 0; r < rounds; ++r) {
    const float* t[4];
    for (std::size_t k = 0; k < 4; ++k) t[k] = r < lengths[k] ? triangles + lists[k][r] * kFloats : kNeverMet;
    Lanes4 v0x = Load4(t[0]), v0y = Load4(t[1]), v0z = Load4(t[2]), sign = Load4(t[3]);
    Transpose4(v0x, v0y, v0z, sign);
    Lanes4 e1x = Load4(t[0] + 4), e1y = Load4(t[1] + 4), e1z = Load4(t[2] + 4), scale = Load4(t[3] + 4);
    Transpose4(e1x, e1y, e1z, scale);
    Lanes4 e2x = Load4(t[0] + 8), e2y = Load4(t[1] + 8), e2z = Load4(t[2] + 8), index = Load4(t[3] + 8);
    Transpose4(e2x, e2y, e2z, index);
    const Lanes4 low = Splat4(-kEdgeTolerance) * scale;
    const Lanes4 high = Splat4(1.0f + kEdgeTolerance) * scale;

    const Lanes4 sx = ox - v0x, sy = oy - v0y, sz = oz - v0z;
    const Lanes4 u = ((sx * -e2z + sy * zero) + sz * e2x) * sign;
    Mask4 out = (u < low) | (u > high);
    const Lanes4 qx = sy * e1z - e1y * sz, qy = sz * e1x - e1z * sx, qz = sx * e1y - e1x * sy;
    const Lanes4 v = ((ux * qx + uy * qy) + uz * qz) * sign;
    out = out | (v < low) | (u + v > high);
    const Lanes4 along = ((e2x * qx + e2y * qy) + e2z * qz) * sign;
    out = out | (along < zero) | (along > nearest * scale);
    const Lanes4 d = along / scale;
    const Mask4 met = AndNot4(d <= nearest, out);
    nearest = Select4(met, d, nearest);
    nearest_index = Select4(met, index, nearest_index);
  }
  Store4(best, nearest);
  StoreBits4(best_index, nearest_index);
}

}  // namespace engine
