/*
 * Collects triangles in growing arrays and hands them over as one engine mesh. The solid shapes
 * work out corners and a rough outward direction and leave normals and winding to AddQuad and
 * AddConvexPolygon, which give each face its own vertices, so edges look hard; AddStrip shares
 * vertices along its length and looks smooth. Append and AppendMesh copy finished geometry in and
 * shift its indices. BeginSubmesh marks a boundary between pieces as they are added, and Build
 * moves everything out and leaves the builder empty.
 */
#include "assets/MeshBuilder.hpp"

#include <cmath>
#include <numbers>

namespace assets {
namespace {

// A length that is tiny, NaN or infinite yields the fallback, which is returned as it is, so
// callers must pass a unit vector. NaN is caught because it fails the first comparison.
Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
  const float len = glm::length(v);
  return len > 1e-12f && std::isfinite(len) ? v / len : fallback;
}

}  // namespace

// The four arrays grow together, so one index addresses the same vertex in each. Adding to one of
// them alone would shift every later vertex.
std::uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv, const Color& color) {
  positions_.push_back(position);
  normals_.push_back(normal);
  uvs_.push_back(uv);
  colors_.push_back(color);
  return static_cast<std::uint32_t>(positions_.size() - 1);
}

// Indices refer to this builder's vertices and are stored unchecked, in the winding given.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

// The corners must go round the edge, in either direction. outward needs neither unit length nor
// precision: only its sign against the face matters, unless the quad has no area and it becomes
// the normal.
void MeshBuilder::AddQuad(const Vec3 (&p)[4], const Vec2 (&uv)[4], const Vec3& outward, const Color& color) {
  // Summing both halves still gives a usable normal when two corners coincide and one triangle
  // collapses.
  Vec3 cross = FaceCross(p[0], p[1], p[2]) + FaceCross(p[0], p[2], p[3]);
  const bool flip = glm::dot(cross, outward) < 0.0f;
  if (flip) cross = -cross;
  const Vec3 n = SafeNormalize(cross, SafeNormalize(outward, Vec3(0, 1, 0)));
  const std::uint32_t base = static_cast<std::uint32_t>(positions_.size());
  for (int i = 0; i < 4; ++i) AddVertex(p[i], n, uv[i], color);
  // Swapping the last two indices of each triangle reverses the winding while the vertices keep
  // their order and texture coordinates.
  if (flip) {
    AddTriangle(base, base + 2, base + 1);
    AddTriangle(base, base + 3, base + 2);
  } else {
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
  }
}

// Follows the same winding and normal rules as AddQuad, for a single face.
void MeshBuilder::AddTri(const Vec3 (&p)[3], const Vec2 (&uv)[3], const Vec3& outward, const Color& color) {
  Vec3 cross = FaceCross(p[0], p[1], p[2]);
  const bool flip = glm::dot(cross, outward) < 0.0f;
  if (flip) cross = -cross;
  const Vec3 n = SafeNormalize(cross, SafeNormalize(outward, Vec3(0, 1, 0)));
  const std::uint32_t base = static_cast<std::uint32_t>(positions_.size());
  for (int i = 0; i < 3; ++i) AddVertex(p[i], n, uv[i], color);
  if (flip) {
    AddTriangle(base, base + 2, base + 1);
  } else {
    AddTriangle(base, base + 1, base + 2);
  }
}

void MeshBuilder::AddConvexPolygon(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs, const Vec3& outward,
                                   const Color& color) {
  // Too few points or a mismatched uv list adds nothing and reports nothing.
  if (points.size() < 3 || uvs.size() != points.size()) return;
  Vec3 cross(0.0f);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) cross += FaceCross(points[0], points[i], points[i + 1]);
  const bool flip = glm::dot(cross, outward) < 0.0f;
  if (flip) cross = -cross;
  const Vec3 n = SafeNormalize(cross, SafeNormalize(outward, Vec3(0, 1, 0)));
  const std::uint32_t base = static_cast<std::uint32_t>(positions_.size());
  for (std::size_t i = 0; i < points.size(); ++i) AddVertex(points[i], n, uvs[i], color);
  // The triangles fan out from point 0, so five points give (0,1,2), (0,2,3) and (0,3,4). On a
  // concave outline the fan would cover area outside the shape.
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
    if (flip) {
      AddTriangle(base, base + i + 1, base + i);
    } else {
      AddTriangle(base, base + i, base + i + 1);
    }
  }
}

// h holds half sizes. With a positive uv_scale the texture repeats by size: a side of half length
// 3 at scale 0.5 spans 2 * 3 * 0.5 = 3 units. Otherwise each face shows it once.
void MeshBuilder::AddBox(const Vec3& c, const Vec3& h, const Color& color, float uv_scale) {
  // Each face: its outward axis and two in-plane axes.
  const Vec3 axes[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& face : axes) {
    const Vec3 n = face[0], u = face[1], v = face[2];
    // The absolute value yields the half size along the axis for either sign. Without it the two
    // minus signs of the -x face would cancel and put it on the +x side.
    const Vec3 center = c + n * glm::dot(glm::abs(n), h);
    const float hu = glm::dot(glm::abs(u), h), hv = glm::dot(glm::abs(v), h);
    const Vec3 p[4] = {center - u * hu - v * hv, center + u * hu - v * hv, center + u * hu + v * hv,
                       center - u * hu + v * hv};
    const float su = uv_scale > 0.0f ? 2.0f * hu * uv_scale : 1.0f;
    const float sv = uv_scale > 0.0f ? 2.0f * hv * uv_scale : 1.0f;
    const Vec2 uv[4] = {{0.0f, sv}, {su, sv}, {su, 0.0f}, {0.0f, 0.0f}};
    // Opposite faces share the same in-plane axes, so their corners come in the same order;
    // AddQuad turns round whichever one faces inwards.
    AddQuad(p, uv, n, color);
  }
}

void MeshBuilder::AddBoxRotatedX(const Vec3& c, const Vec3& h, float pitch_degrees, const Color& color) {
  const float a = pitch_degrees * std::numbers::pi_v<float> / 180.0f;
  const float ca = std::cos(a), sa = std::sin(a);
  // Rotates about the x axis, with 90 degrees taking +y to +z. The corners are turned around the
  // box's own centre before c is added, so the box tilts in place.
  auto rot = [&](const Vec3& v) { return Vec3(v.x, v.y * ca - v.z * sa, v.y * sa + v.z * ca); };
  const Vec3 axes[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& face : axes) {
    const Vec3 n = face[0], u = face[1], v = face[2];
    const Vec3 center = n * glm::dot(glm::abs(n), h);
    const float hu = glm::dot(glm::abs(u), h), hv = glm::dot(glm::abs(v), h);
    const Vec3 p[4] = {c + rot(center - u * hu - v * hv), c + rot(center + u * hu - v * hv),
                       c + rot(center + u * hu + v * hv), c + rot(center - u * hu + v * hv)};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // The outward direction has to turn with the box, or a steep pitch could reverse a face.
    AddQuad(p, uv, rot(n), color);
  }
}

// x0 and x1 are offsets from c.x and may come in either order. The side is made of flat facets,
// and fewer than 3 segments leave the caps out.
void MeshBuilder::AddCylinderX(const Vec3& c, float x0, float x1, float radius, int segments, const Color& color) {
  const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
  std::vector<Vec3> cap0, cap1;
  std::vector<Vec2> cap_uv;
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    const Vec3 d0(0.0f, std::sin(a0), std::cos(a0)), d1(0.0f, std::sin(a1), std::cos(a1));
    const Vec3 p[4] = {c + Vec3(x0, 0, 0) + d0 * radius, c + Vec3(x1, 0, 0) + d0 * radius,
                       c + Vec3(x1, 0, 0) + d1 * radius, c + Vec3(x0, 0, 0) + d1 * radius};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The sum of the two edge directions points out through the middle of the facet.
    AddQuad(p, uv, d0 + d1, color);
    cap0.push_back(c + Vec3(x0, 0, 0) + d0 * radius);
    cap1.push_back(c + Vec3(x1, 0, 0) + d0 * radius);
    cap_uv.emplace_back(0.5f + 0.5f * d0.z, 0.5f - 0.5f * d0.y);
  }
  // Each cap looks away from the other one, so the directions swap when x0 is greater than x1.
  AddConvexPolygon(cap0, cap_uv, Vec3(x0 < x1 ? -1.0f : 1.0f, 0, 0), color);
  AddConvexPolygon(cap1, cap_uv, Vec3(x0 < x1 ? 1.0f : -1.0f, 0, 0), color);
}

// base is the centre of the bottom ring. Only the top is closed; the underside stays open.
void MeshBuilder::AddCylinderY(const Vec3& base, float height, float radius, int segments, const Color& color) {
  const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
  std::vector<Vec3> top;
  std::vector<Vec2> top_uv;
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    const Vec3 d0(std::cos(a0), 0.0f, std::sin(a0)), d1(std::cos(a1), 0.0f, std::sin(a1));
    const Vec3 p[4] = {base + d0 * radius, base + d1 * radius, base + d1 * radius + Vec3(0, height, 0),
                       base + d0 * radius + Vec3(0, height, 0)};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    AddQuad(p, uv, d0 + d1, color);
    top.push_back(base + d0 * radius + Vec3(0, height, 0));
    top_uv.emplace_back(0.5f + 0.5f * d0.x, 0.5f + 0.5f * d0.z);
  }
  AddConvexPolygon(top, top_uv, Vec3(0, 1, 0), color);
}

void MeshBuilder::AddStrip(const std::vector<Vec3>& rail_a, const std::vector<Vec3>& rail_b,
                           const std::vector<Vec2>& uv_a, const std::vector<Vec2>& uv_b,
                           const std::vector<Vec3>& outward_hint, const Color& color) {
  const std::size_t n = std::min(rail_a.size(), rail_b.size());
  // Every row needs a uv on both rails, and every one of the n - 1 quads needs a hint; otherwise
  // nothing is added. Points beyond the shorter rail are ignored.
  if (n < 2 || uv_a.size() < n || uv_b.size() < n || outward_hint.size() + 1 < n) return;
  const std::uint32_t base = static_cast<std::uint32_t>(positions_.size());
  // Two slots per row, rail a at i * 2 and rail b right after it, the same layout as the vertices
  // added below.
  std::vector<Vec3> acc(n * 2, Vec3(0.0f));
  std::vector<bool> flip(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Quad a[i] b[i] b[i+1] a[i+1]; its winding is turned towards the hint.
    Vec3 cross = FaceCross(rail_a[i], rail_b[i], rail_b[i + 1]) + FaceCross(rail_a[i], rail_b[i + 1], rail_a[i + 1]);
    flip[i] = glm::dot(cross, outward_hint[i]) < 0.0f;
    if (flip[i]) cross = -cross;
    // Each quad adds its face vector to all four corners before any normalising, so a row between
    // two quads blends both and the larger one counts for more.
    acc[i * 2] += cross;
    acc[i * 2 + 1] += cross;
    acc[(i + 1) * 2] += cross;
    acc[(i + 1) * 2 + 1] += cross;
  }
  for (std::size_t i = 0; i < n; ++i) {
    // There may be one hint fewer than rows, so the last row reuses the last hint: with 5 rows and
    // 4 hints, row 4 takes hint 3.
    const Vec3 hint = outward_hint[std::min(i, outward_hint.size() - 1)];
    AddVertex(rail_a[i], SafeNormalize(acc[i * 2], SafeNormalize(hint, Vec3(0, 1, 0))), uv_a[i], color);
    AddVertex(rail_b[i], SafeNormalize(acc[i * 2 + 1], SafeNormalize(hint, Vec3(0, 1, 0))), uv_b[i], color);
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    // Rows are two vertices apart: with base 0 and i = 1 the quad uses 2 and 3 from its own row
    // and 4 and 5 from the next.
    const std::uint32_t a0 = base + i * 2, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
    if (flip[i]) {
      AddTriangle(a0, b1, b0);
      AddTriangle(a0, a1, b1);
    } else {
      AddTriangle(a0, b0, b1);
      AddTriangle(a0, b1, a1);
    }
  }
}

// The tube has a square section: its faces lie radius away from the axis, so radius 0.1 gives a
// bar 0.2 wide. End points closer than about 1e-6 add nothing.
void MeshBuilder::AddTube(const Vec3& a, const Vec3& b, float radius, const Color& color) {
  const Vec3 axis = b - a;
  const float len = glm::length(axis);
  if (len <= 1e-6f) return;
  const Vec3 dir = axis / len;
  // Crossing with the up axis would shrink towards zero for a nearly vertical tube and could not
  // be normalised, so such tubes use the x axis.
  const Vec3 helper = std::abs(dir.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const Vec3 u = glm::normalize(glm::cross(dir, helper)) * radius;
  const Vec3 v = glm::normalize(glm::cross(dir, u)) * radius;
  const Vec3 corners[4] = {u + v, -u + v, -u - v, u - v};
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const Vec3& c0 = corners[i];
    const Vec3& c1 = corners[(i + 1) % 4];
    const Vec3 p[4] = {a + c0, a + c1, b + c1, b + c0};
    AddQuad(p, uv, c0 + c1, color);
  }
  const Vec3 cap_a[4] = {a + corners[0], a + corners[1], a + corners[2], a + corners[3]};
  const Vec3 cap_b[4] = {b + corners[0], b + corners[1], b + corners[2], b + corners[3]};
  AddQuad(cap_a, uv, -dir, color);
  AddQuad(cap_b, uv, dir, color);
}

// The copied indices are shifted by the vertex count from before the copy, which is why base is
// read first. The other builder's submesh boundaries are not carried over.
void MeshBuilder::Append(const MeshBuilder& other) {
  const auto base = static_cast<std::uint32_t>(positions_.size());
  positions_.insert(positions_.end(), other.positions_.begin(), other.positions_.end());
  normals_.insert(normals_.end(), other.normals_.begin(), other.normals_.end());
  uvs_.insert(uvs_.end(), other.uvs_.begin(), other.uvs_.end());
  colors_.insert(colors_.end(), other.colors_.begin(), other.colors_.end());
  for (std::uint32_t index : other.indices_) indices_.push_back(index + base);
}

void MeshBuilder::AppendMesh(const engine::Mesh& mesh, const engine::Mat4& transform) {
  const auto base = static_cast<std::uint32_t>(positions_.size());
  // Normals turn with the inverse transpose, so a scaled piece keeps them square to its faces.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const std::size_t n = mesh.positions.size();
  for (std::size_t i = 0; i < n; ++i) {
    positions_.push_back(Vec3(transform * glm::vec4(mesh.positions[i], 1.0f)));
    // An attribute whose count differs from the positions is replaced as a whole: normals by up,
    // uvs by zero and colours by white.
    const Vec3 normal = mesh.normals.size() == n ? normal_matrix * mesh.normals[i] : Vec3(0, 1, 0);
    normals_.push_back(SafeNormalize(normal, Vec3(0, 1, 0)));
    uvs_.push_back(mesh.uvs.size() == n ? mesh.uvs[i] : Vec2(0.0f));
    colors_.push_back(mesh.colors.size() == n ? mesh.colors[i] : Color::White());
  }
  // A mirroring transform turns every triangle inside out: its corners go the other way round.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  // Indices left over after the last full triangle are dropped. The source's submeshes are not
  // read, so all its triangles join the piece being built.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t] + base, b = mesh.indices[t + 1] + base, c = mesh.indices[t + 2] + base;
    if (mirrored) {
      AddTriangle(a, c, b);
    } else {
      AddTriangle(a, b, c);
    }
  }
}

// Call this between pieces, not before the first, which starts at 0 by itself. A call after 30
// indices followed by 12 more gives the ranges (0, 30) and (30, 12).
void MeshBuilder::BeginSubmesh() { submesh_starts_.push_back(static_cast<std::uint32_t>(indices_.size())); }

std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = std::move(name);
  mesh->positions = std::move(positions_);
  mesh->normals = std::move(normals_);
  mesh->uvs = std::move(uvs_);
  mesh->colors = std::move(colors_);
  mesh->indices = std::move(indices_);
  // Submesh i runs from the i-th boundary (the first at 0) to the next one.
  if (!submesh_starts_.empty()) {
    std::uint32_t start = 0;
    for (std::size_t i = 0; i <= submesh_starts_.size(); ++i) {
      // The loop runs once more than there are boundaries, and that last range ends at the total
      // index count. The count is read from the mesh because indices_ has already been moved.
      const std::uint32_t end =
          i < submesh_starts_.size() ? submesh_starts_[i] : static_cast<std::uint32_t>(mesh->indices.size());
      mesh->submeshes.push_back({start, end - start});
      start = end;
    }
  }
  mesh->RecalculateBounds();
  *this = MeshBuilder{};
  return mesh;
}

}  // namespace assets
