#include "assets/TrackMeshes.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/MeshBuilder.hpp"
#include "assets/Raster.hpp"

namespace assets {
namespace {

constexpr float kKerbRepeat = 2.0f;    // units of kerb per red and white pair
constexpr float kKerbTop = 0.06f;      // the kerb's crown above the road
constexpr float kGrassRepeat = 10.0f;  // units of ground per grass picture
constexpr int kGrassTiles = 12;        // the ground is split so fog and light vary across it
constexpr int kTiers = 10;
constexpr float kTierDepth = 0.9f, kTierRise = 0.45f, kFrontWallHeight = 1.2f, kFrontWallDepth = 0.3f;
constexpr float kCrowdRepeat = 4.0f;  // units of tier front per crowd picture
// Rows of the crowd picture: people down to 80 %, steps to 90 %, plain structure below.
constexpr float kCrowdRows = 0.8f, kStepRowV = 0.85f, kPlainRowV = 0.95f;
constexpr float kAdBoardLift = 0.3f;  // posts under an advertising board
constexpr float kLampRadius = 0.28f;
constexpr float kLampSpacing = 0.8f;
constexpr float kBeamBottom = 6.2f;
constexpr float kBeamDepth = 1.2f;

const Color kSteel = Hex(0x9aa1aa), kDarkSteel = Hex(0x2b2e33), kConcrete = Hex(0xc9c6bf), kRoof = Hex(0x2f5d9e);
const Color kSeatStep = Hex(0x8c8f96);

void Quad(MeshBuilder& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud, Vec3 out,
          const Color& color = Color::White()) {
  const Vec3 p[4] = {a, b, c, d};
  const Vec2 uv[4] = {ua, ub, uc, ud};
  m.AddQuad(p, uv, out, color);
}

// A box whose every face samples one point of the picture (plain structure tinted by `color`).
void PlainBox(MeshBuilder& m, const Vec3& center, const Vec3& half, const Color& color, Vec2 uv) {
  const std::size_t first = m.vertexCount();
  m.AddBox(center, half, color);
  m.RemapUVs(first, [uv](const Vec3&, const Vec3&) { return uv; });
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeKerb() {
  MeshBuilder m;
  const float h = kKerbLength * 0.5f, w = kKerbWidth * 0.5f;
  // Cross-section: flat crown with bevels down to the road on both edges.
  const std::array<Vec2, 4> section = {{{-w, 0.0f}, {-w * 0.72f, kKerbTop}, {w * 0.72f, kKerbTop}, {w, 0.0f}}};
  const float v_end = kKerbLength / kKerbRepeat;
  for (std::size_t k = 0; k + 1 < section.size(); ++k) {
    const Vec2 a = section[k], b = section[k + 1];
    const float ua = (a.x + w) / kKerbWidth, ub = (b.x + w) / kKerbWidth;
    Quad(m, {a.x, a.y, -h}, {b.x, b.y, -h}, {b.x, b.y, h}, {a.x, a.y, h}, {ua, 0}, {ub, 0}, {ub, v_end}, {ua, v_end},
         Vec3(-(b.y - a.y), b.x - a.x, 0.0f));
  }
  return m.Build("Kerb");
}

std::shared_ptr<engine::Mesh> MakeGrassPlane() {
  MeshBuilder m;
  const float step = 2.0f * kGrassHalfSize / kGrassTiles;
  for (int i = 0; i < kGrassTiles; ++i) {
    for (int j = 0; j < kGrassTiles; ++j) {
      const float x0 = -kGrassHalfSize + step * static_cast<float>(i), x1 = x0 + step;
      const float z0 = -kGrassHalfSize + step * static_cast<float>(j), z1 = z0 + step;
      Quad(m, {x0, kGrassHeight, z0}, {x1, kGrassHeight, z0}, {x1, kGrassHeight, z1}, {x0, kGrassHeight, z1},
           {x0 / kGrassRepeat, z0 / kGrassRepeat}, {x1 / kGrassRepeat, z0 / kGrassRepeat},
           {x1 / kGrassRepeat, z1 / kGrassRepeat}, {x0 / kGrassRepeat, z1 / kGrassRepeat}, Vec3(0, 1, 0));
    }
  }
  return m.Build("Grass");
}

std::shared_ptr<engine::Mesh> MakeGrandstand() {
  MeshBuilder m;
  const float hx = kGrandstandLength * 0.5f;
  const float u_end = kGrandstandLength / kCrowdRepeat;
  const Vec2 plain(0.5f, kPlainRowV);
  // Front wall facing the track.
  PlainBox(m, {0.0f, kFrontWallHeight * 0.5f, -kFrontWallDepth * 0.5f},
           {hx, kFrontWallHeight * 0.5f, kFrontWallDepth * 0.5f}, kConcrete, plain);
  for (int i = 0; i < kTiers; ++i) {
    const float z_front = -kFrontWallDepth - kTierDepth * static_cast<float>(i);
    const float z_back = z_front - kTierDepth;
    const float y0 = kFrontWallHeight + kTierRise * static_cast<float>(i), y1 = y0 + kTierRise;
    // The tier front carries the spectators; the step behind it is plain concrete.
    Quad(m, {-hx, y0, z_front}, {hx, y0, z_front}, {hx, y1, z_front}, {-hx, y1, z_front}, {0, kCrowdRows},
         {u_end, kCrowdRows}, {u_end, 0}, {0, 0}, Vec3(0, 0, 1));
    Quad(m, {-hx, y1, z_front}, {hx, y1, z_front}, {hx, y1, z_back}, {-hx, y1, z_back}, {0, kStepRowV},
         {u_end, kStepRowV}, {u_end, kStepRowV}, {0, kStepRowV}, Vec3(0, 1, 0), kSeatStep);
  }
  const float z_rear = -kFrontWallDepth - kTierDepth * kTiers;
  const float top = kFrontWallHeight + kTierRise * kTiers;
  // The first tier's front stands on the front wall's top.
  Quad(m, {-hx, kFrontWallHeight, 0.0f}, {hx, kFrontWallHeight, 0.0f}, {hx, kFrontWallHeight, -kFrontWallDepth},
       {-hx, kFrontWallHeight, -kFrontWallDepth}, plain, plain, plain, plain, Vec3(0, 1, 0), kConcrete);
  // Back wall and the two side walls.
  constexpr float kRoofHeight = 3.2f;  // above the top tier
  Quad(m, {-hx, 0.0f, z_rear}, {hx, 0.0f, z_rear}, {hx, top + kRoofHeight, z_rear}, {-hx, top + kRoofHeight, z_rear},
       plain, plain, plain, plain, Vec3(0, 0, -1), kConcrete);
  Quad(m, {-hx, 0.0f, z_rear}, {hx, 0.0f, z_rear}, {hx, top + kRoofHeight, z_rear}, {-hx, top + kRoofHeight, z_rear},
       plain, plain, plain, plain, Vec3(0, 0, 1), Shade(kConcrete, 0.8f));
  for (float s : {-1.0f, 1.0f}) {
    std::vector<Vec3> side = {
        {s * hx, 0.0f, 0.0f}, {s * hx, kFrontWallHeight, 0.0f}, {s * hx, top, z_rear}, {s * hx, 0.0f, z_rear}};
    std::vector<Vec2> uvs(side.size(), plain);
    m.AddConvexPolygon(side, uvs, Vec3(s, 0, 0), kConcrete);
    m.AddConvexPolygon(side, uvs, Vec3(-s, 0, 0), kConcrete);
  }
  // A roof on slim columns over the upper tiers.
  const float roof_front = z_rear * 0.45f;
  const float roof_y = top + kRoofHeight;
  PlainBox(m, {0.0f, roof_y + 0.12f, (roof_front + z_rear) * 0.5f},
           {hx + 0.5f, 0.12f, (roof_front - z_rear) * 0.5f + 0.3f}, kRoof, plain);
  for (int k = 0; k <= 4; ++k) {
    const float x = -hx + 1.0f + (kGrandstandLength - 2.0f) * static_cast<float>(k) / 4.0f;
    const float z = roof_front + 0.3f;
    const float base = kFrontWallHeight + kTierRise * std::floor((-z - kFrontWallDepth) / kTierDepth + 1.0f);
    const std::size_t first = m.vertexCount();
    m.AddCylinderY({x, base, z}, roof_y - base, 0.12f, 8, kSteel);
    m.RemapUVs(first, [plain](const Vec3&, const Vec3&) { return plain; });
  }
  return m.Build("Grandstand");
}

std::shared_ptr<engine::Mesh> MakeAdBoard() {
  MeshBuilder m;
  const float hx = kAdBoardWidth * 0.5f;
  const float y0 = kAdBoardLift, y1 = kAdBoardLift + kAdBoardHeight;
  constexpr float kThickness = 0.08f;
  // Seen from the front (looking along −Z), the viewer's right is −X: the picture runs that way.
  Quad(m, {-hx, y0, kThickness}, {hx, y0, kThickness}, {hx, y1, kThickness}, {-hx, y1, kThickness}, {1, 1}, {0, 1},
       {0, 0}, {1, 0}, Vec3(0, 0, 1));
  const Vec2 frame(0.004f, 0.5f);  // the board picture's dark frame
  PlainBox(m, {0.0f, (y0 + y1) * 0.5f, 0.0f}, {hx, kAdBoardHeight * 0.5f, kThickness * 0.98f}, Hex(0x9a9a9a), frame);
  for (float s : {-1.0f, 1.0f})
    PlainBox(m, {s * (hx - 0.6f), y0 * 0.5f, -0.02f}, {0.05f, y0 * 0.5f, 0.05f}, Hex(0x777777), frame);
  return m.Build("AdBoard");
}

std::shared_ptr<engine::Mesh> MakePitWall() {
  MeshBuilder m;
  const float hx = kPitWallLength * 0.5f;
  constexpr float kHeight = 1.0f, kHalfThickness = 0.25f;
  constexpr float kConcreteRepeat = 0.5f;  // concrete pictures per unit
  m.AddBox({0.0f, kHeight * 0.5f, 0.0f}, {hx, kHeight * 0.5f, kHalfThickness}, Color::White(), kConcreteRepeat);
  // A painted band along both faces, and a catch fence of posts and rails on top.
  for (float s : {-1.0f, 1.0f}) {
    const std::size_t first = m.vertexCount();
    m.AddBox({0.0f, kHeight * 0.72f, s * (kHalfThickness + 0.005f)}, {hx, 0.08f, 0.004f}, Hex(0x2f5d9e));
    m.RemapUVs(first, [](const Vec3&, const Vec3&) { return Vec2(0.5f, 0.5f); });
  }
  constexpr float kFence = 1.6f, kPostSpacing = 2.5f;
  for (float x = -hx; x <= hx + 0.01f; x += kPostSpacing) {
    const std::size_t first = m.vertexCount();
    m.AddCylinderY({x, kHeight, 0.0f}, kFence, 0.04f, 6, kSteel);
    m.RemapUVs(first, [](const Vec3&, const Vec3&) { return Vec2(0.5f, 0.5f); });
  }
  for (float y : {kHeight + kFence * 0.5f, kHeight + kFence}) {
    const std::size_t first = m.vertexCount();
    m.AddTube({-hx, y, 0.0f}, {hx, y, 0.0f}, 0.03f, kSteel);
    m.RemapUVs(first, [](const Vec3&, const Vec3&) { return Vec2(0.5f, 0.5f); });
  }
  return m.Build("PitWall");
}

std::shared_ptr<engine::Mesh> MakeGantry() {
  MeshBuilder m;
  const float inner = kGantryInnerSpan * 0.5f;
  constexpr float kPillar = 0.5f;  // half width of a pillar
  const Vec2 plain(0.5f, 0.5f);
  for (float s : {-1.0f, 1.0f}) {
    PlainBox(m, {s * (inner + kPillar), kGantryHeight * 0.5f, 0.0f}, {kPillar, kGantryHeight * 0.5f, kPillar}, kSteel,
             plain);
    PlainBox(m, {s * (inner + kPillar), 0.3f, 0.0f}, {kPillar + 0.2f, 0.3f, kPillar + 0.2f}, kConcrete, plain);
  }
  const float beam_mid = (kBeamBottom + kGantryHeight) * 0.5f;
  PlainBox(m, {0.0f, beam_mid, 0.0f}, {inner, (kGantryHeight - kBeamBottom) * 0.5f, kBeamDepth * 0.5f}, kDarkSteel,
           plain);
  // Lamp housings on both faces, behind the lamps.
  const float housing = kLampSpacing * (2.5f) + 0.2f;
  for (float s : {-1.0f, 1.0f})
    PlainBox(m, {0.0f, GantryLampPosition(0).y, s * (kBeamDepth * 0.5f + 0.06f)}, {housing, 0.42f, 0.06f},
             Hex(0x111214), plain);
  // The banner: the two long faces of the beam's lower part, left and right of the lamps.
  m.BeginSubmesh();
  // The board picture repeats twice along each banner, keeping its proportions.
  constexpr float kRepeats = 2.0f;
  const float y0 = kBeamBottom + 0.05f, y1 = kGantryHeight - 0.05f;
  for (float s : {-1.0f, 1.0f}) {
    const float z = s * (kBeamDepth * 0.5f + 0.01f);
    for (float side : {-1.0f, 1.0f}) {
      const float x_in = side * (housing + 0.3f), x_out = side * (inner - 0.3f);
      // Seen from the front, the banner reads left to right on both faces.
      const bool reversed = (s > 0.0f) == (side > 0.0f);
      const Vec2 u_in(reversed ? kRepeats : 0.0f, 0.0f), u_out(reversed ? 0.0f : kRepeats, 0.0f);
      Quad(m, {x_in, y0, z}, {x_out, y0, z}, {x_out, y1, z}, {x_in, y1, z}, {u_in.x, 1}, {u_out.x, 1}, {u_out.x, 0},
           {u_in.x, 0}, Vec3(0, 0, s));
    }
  }
  return m.Build("Gantry");
}

std::shared_ptr<engine::Mesh> MakeGantryLamp() {
  MeshBuilder m;
  constexpr int kSegments = 16;
  for (float s : {-1.0f, 1.0f}) {
    std::vector<Vec3> disc;
    std::vector<Vec2> uvs;
    for (int i = 0; i < kSegments; ++i) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
      disc.emplace_back(kLampRadius * std::cos(a), kLampRadius * std::sin(a), s * (kBeamDepth * 0.5f + 0.13f));
      uvs.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a));
    }
    m.AddConvexPolygon(disc, uvs, Vec3(0, 0, s));
  }
  return m.Build("GantryLamp");
}

Vec3 GantryLampPosition(int lamp) {
  return {(static_cast<float>(lamp) - 2.0f) * kLampSpacing, kBeamBottom + 0.65f, 0.0f};
}

std::shared_ptr<engine::Mesh> MakeStartLine() {
  MeshBuilder m;
  constexpr float kHalfDepth = 0.6f, kHeight = 0.02f, kSquare = 0.6f;
  const float hx = kStartLineWidth * 0.5f;
  const float u_end = kStartLineWidth / (2.0f * kSquare);
  Quad(m, {-hx, kHeight, -kHalfDepth}, {hx, kHeight, -kHalfDepth}, {hx, kHeight, kHalfDepth},
       {-hx, kHeight, kHalfDepth}, {0, 0}, {u_end, 0}, {u_end, 1}, {0, 1}, Vec3(0, 1, 0));
  return m.Build("StartLine");
}

std::shared_ptr<engine::Mesh> MakeMarkerQuad() {
  MeshBuilder m;
  Quad(m, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, -0.5f}, {0, 0}, {1, 0}, {1, 1},
       {0, 1}, Vec3(0, 1, 0));
  return m.Build("MarkerQuad");
}

}  // namespace assets
