/*
 * Builds the car's meshes in code from the CarProfile of its class, with +z towards the nose and
 * +x to the right. The body is lofted: cross-sections sampled along z are joined band by band into
 * strips, and each strip goes to the builder of the part it belongs to. MakeCarBody and
 * MakeCarGlass each rebuild all those parts and keep only the ones asked for, so meshes of one
 * class share the same outline. Wheels, cockpit and shadow do not use the loft; they are put
 * together directly from strips, boxes, tubes and a quad.
 */
#include "assets/CarMeshes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "assets/CarShape.hpp"
#include "assets/MeshBuilder.hpp"
#include "assets/Raster.hpp"

namespace assets {
namespace {

constexpr float kStationSpacing = 0.08f;  // units between two cross-sections of the body
constexpr int kRingPoints = 6;            // per side, from the underside to the roof edge
// One more than kRingPoints: six points leave five bands between them on a side, and the underside
// and top join the two sides. BandEdges, PartOfBand and BandUV all rely on this numbering.
constexpr int kBands = 7;                 // underside, five per side, and the top
constexpr int kWheelSegments = 24;
constexpr int kFarWheelSegments = 12;  // the wheels seen from the far camera steps

// The order is the index into Parts::builders, so kPartCount has to change along with this list.
enum class Part { Lower, Cabin, Glass, Trim, Wing };
constexpr int kPartCount = 5;

struct Parts {
  std::array<MeshBuilder, kPartCount> builders;
  MeshBuilder& operator[](Part p) { return builders[static_cast<std::size_t>(p)]; }
};

// Point k (0 underside corner .. 5 roof edge) of the cross-section at z on side s (+1 right).
Vec3 RingPoint(const CarProfile& p, float z, int k, float s) {
  const float sill = p.Sill(z), belt = p.Belt(z), top = p.Top(z);
  const float w = p.HalfWidth(z), w_sill = w - 0.04f, w_top = p.TopHalfWidth(z);
  // The chamfer takes 0.4 of the height from the sill to the crease 0.07 under the belt, within 0
  // to 0.08. With the sill at 0.2, a belt at 0.37 gives 0.04 and a belt at 0.7 gives the full
  // 0.08; a belt too low for any chamfer gives 0, so point 1 never drops below point 0.
  const float chamfer = std::min(0.08f, std::max(0.0f, (belt - 0.07f - sill) * 0.4f));
  // Over a low hood or deck the roof edge takes only a third of the height above the belt, so
  // point 4 stays above point 3: a rise of 0.06 gives 0.02, and the cap of 0.04 applies from 0.12
  // up.
  const float edge = std::min(0.04f, (top - belt) / 3.0f);
  Vec2 q;
  switch (k) {
    case 0:
      q = {w_sill - 0.05f, sill};
      break;
    case 1:
      q = {w_sill, sill + chamfer};
      break;
    case 2:
      q = {w, belt - 0.07f};
      break;
    case 3:
      q = {w - 0.03f, belt};
      break;
    case 4:
      q = {w_top, top - edge};
      break;
    default:
      q = {w_top - 0.06f, top};
      break;
  }
  return {q.x * s, q.y, z};
}

// The two edges of band b on side s: 0 the underside, 1..5 the sides, 6 the top.
void BandEdges(const CarProfile& p, float z, int b, float s, Vec3& a, Vec3& c) {
  // The underside and the top run from the left side to the right one and ignore s, which is why
  // LoftBody emits them for one side only.
  if (b == 0) {
    a = RingPoint(p, z, 0, -1.0f);
    c = RingPoint(p, z, 0, 1.0f);
  } else if (b == kBands - 1) {
    a = RingPoint(p, z, kRingPoints - 1, -1.0f);
    c = RingPoint(p, z, kRingPoints - 1, 1.0f);
  } else {
    a = RingPoint(p, z, b - 1, s);
    c = RingPoint(p, z, b, s);
  }
}

bool InWindshield(const CarProfile& p, float z) {
  // The base of the windshield lies ahead of its top, so z falls from one to the other. The height
  // test keeps sections still close to the hood line painted: with a hood_rise of 0.05 the top
  // must be more than 0.11 above the belt to become glass.
  return z < p.windshield_base && z > p.windshield_top && p.Top(z) > p.Belt(z) + p.hood_rise + 0.06f;
}
bool InRearWindow(const CarProfile& p, float z) {
  return z < p.rear_window_top && z > p.rear_window_base && p.Top(z) > p.Belt(z) + p.hood_rise + 0.06f;
}

// Sorts a piece of a band by its place along the car. Outside the cabin the bands above the belt
// belong to the lower body, which is how hood and deck end up there; trim_skirts moves the
// underside and the lowest side band to Trim.
Part PartOfBand(const CarProfile& p, int b, float z, bool trim_skirts) {
  switch (b) {
    case 0:
    case 1:
      return trim_skirts ? Part::Trim : Part::Lower;
    case 2:
    case 3:
      return Part::Lower;
    case 4:
      return p.InCabin(z) ? (p.InSideWindow(z) ? Part::Glass : Part::Cabin) : Part::Lower;
    case 5:
      return p.InCabin(z) ? Part::Cabin : Part::Lower;
    default:
      if (InWindshield(p, z) || InRearWindow(p, z)) return Part::Glass;
      return p.InCabin(z) ? Part::Cabin : Part::Lower;
  }
}

// Windows get a picture of their own (a tinted gradient): 0..1 over the greenhouse.
Vec2 GlassUV(const CarProfile& p, const Vec3& q) {
  // u goes from 0 at the windshield's base to 1 at the rear window's base, and v from 0 at the
  // roof to 1 at the belt. The floor of 0.1 keeps the division sound for a very low cabin, and the
  // clamp holds points outside that span at the picture's edge.
  const float u = (p.windshield_base - q.z) / (p.windshield_base - p.rear_window_base);
  const float v = (p.roof - q.y) / std::max(p.roof - p.belt, 0.1f);
  return {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

Vec2 BandUV(const CarProfile& p, Part part, int b, float s, const Vec3& q) {
  if (part == Part::Glass) return GlassUV(p, q);
  // Band 5, the roof edge, moves 0.06 inwards for a rise of at most 0.04, so it lies flat enough
  // to take the top view's mapping, as the underside does too.
  if (b == 0 || b >= 5) return LiveryTopUV(q.z, q.x);
  return s < 0.0f ? LiveryLeftUV(q.z, q.y) : LiveryRightUV(q.z, q.y);
}

void LoftBody(const CarProfile& p, bool trim_skirts, Parts& parts) {
  // Rounding up keeps the real spacing at or below kStationSpacing: a length of 4.5 gives 57
  // segments and 58 stations, about 0.079 apart, with the last one on the nose.
  const int stations = static_cast<int>(std::ceil(p.length / kStationSpacing)) + 1;
  std::vector<float> zs(static_cast<std::size_t>(stations));
  for (int i = 0; i < stations; ++i)
    zs[static_cast<std::size_t>(i)] = p.rear() + p.length * static_cast<float>(i) / static_cast<float>(stations - 1);

  for (int b = 0; b < kBands; ++b) {
    const bool single = (b == 0 || b == kBands - 1);
    for (float s : {-1.0f, 1.0f}) {
      if (single && s > 0.0f) continue;
      // Runs of consecutive segments that belong to the same part become one smooth strip.
      int run_start = 0;
      for (int i = 0; i < stations - 1; ++i) {
        // The part is chosen at the middle of a segment, so a whole segment has one part and a
        // change of part can only fall on a station.
        const float zm = (zs[static_cast<std::size_t>(i)] + zs[static_cast<std::size_t>(i) + 1]) * 0.5f;
        const Part part = PartOfBand(p, b, zm, trim_skirts);
        const bool last = (i == stations - 2);
        Part next = part;
        if (!last) {
          const float zn = (zs[static_cast<std::size_t>(i) + 1] + zs[static_cast<std::size_t>(i) + 2]) * 0.5f;
          next = PartOfBand(p, b, zn, trim_skirts);
        }
        // The run ends at the last segment or where the next one has another part. It takes
        // stations run_start to i + 1, and the next run starts at that same i + 1, so no gap opens
        // between them: if the part changes after segment 9, one strip covers stations 0 to 10 and
        // the next begins at 10.
        if (!last && next == part) continue;
        std::vector<Vec3> rail_a, rail_b, hints;
        std::vector<Vec2> uv_a, uv_b;
        for (int k = run_start; k <= i + 1; ++k) {
          const float z = zs[static_cast<std::size_t>(k)];
          Vec3 a, c;
          BandEdges(p, z, b, s, a, c);
          rail_a.push_back(a);
          rail_b.push_back(c);
          uv_a.push_back(BandUV(p, part, b, s, a));
          uv_b.push_back(BandUV(p, part, b, s, c));
          // Hints belong to segments, not stations, so there is one fewer of them than of rail
          // points.
          if (k <= i) {
            const Vec3 mid = (a + c) * 0.5f;
            // For a side band, the direction from the middle of the cross-section to the middle of
            // the band points out of the car; dropping z below leaves it within the section's
            // plane.
            const Vec3 centre(0.0f, (p.Sill(z) + p.Top(z)) * 0.5f, z);
            Vec3 hint = b == 0 ? Vec3(0, -1, 0) : (b == kBands - 1 ? Vec3(0, 1, 0) : mid - centre);
            hint.z = 0.0f;
            hints.push_back(hint);
          }
        }
        parts[part].AddStrip(rail_a, rail_b, uv_a, uv_b, hints);
        run_start = i + 1;
      }
    }
  }

  // The nose and the tail panels close the loft.
  for (float z : {p.front(), p.rear()}) {
    std::vector<Vec3> ring;
    std::vector<Vec2> uvs;
    // Up the right side and then down the left gives the twelve corners in order around the
    // outline, as a polygon needs.
    for (int k = 0; k < kRingPoints; ++k) ring.push_back(RingPoint(p, z, k, 1.0f));
    for (int k = kRingPoints - 1; k >= 0; --k) ring.push_back(RingPoint(p, z, k, -1.0f));
    // The sign of z tells nose from tail, so the profile's origin has to lie between the two.
    const bool front = z > 0.0f;
    for (const Vec3& q : ring) uvs.push_back(front ? LiveryFrontUV(q.x, q.y) : LiveryRearUV(q.x, q.y));
    parts[Part::Lower].AddConvexPolygon(ring, uvs, Vec3(0, 0, front ? 1.0f : -1.0f));
  }
}

auto LiveryProjection() {
  // Boxes bring no livery coordinates of their own, so the added pieces take theirs from each
  // vertex's position and normal.
  return [](const Vec3& q, const Vec3& n) { return LiveryUVByNormal(q, n); };
}

void AddMirrors(const CarProfile& p, MeshBuilder& m) {
  // The builder already holds lofted strips with their own UVs; remembering the count limits the
  // remapping to the vertices added here.
  const std::size_t first = m.vertexCount();
  const float z = p.windshield_base - 0.1f;
  // On the door tops, standing out a little less than the widest panel.
  constexpr float kHalf = 0.03f;
  const float x = p.HalfWidth(z) - 0.01f;
  // Centred 0.01 inside the panel with a half width of 0.03, each mirror is rooted 0.04 within the
  // body and stands 0.02 out of it.
  for (float s : {-1.0f, 1.0f}) m.AddBox({s * x, p.Belt(z) + 0.08f, z}, {kHalf, 0.04f, 0.05f});
  m.RemapUVs(first, LiveryProjection());
}

void AddSpoiler(const CarProfile& p, MeshBuilder& m) {
  const std::size_t first = m.vertexCount();
  const float z = p.rear() + 0.07f;
  const float deck = p.Top(z);
  const float half_w = p.HalfWidth(z) - 0.08f;
  const float h = p.spoiler_height;
  constexpr float kLeanDegrees = -28.0f;  // the blade leans back into the air stream
  m.AddBoxRotatedX({0.0f, deck + h * 0.45f, z - 0.02f}, {half_w, h * 0.5f, 0.012f}, kLeanDegrees, Color::White());
  // The end plates close the blade's ends: their inner faces sit exactly at half_w, and they start
  // 0.01 h under the sampled deck height so that they do not float above it.
  for (float s : {-1.0f, 1.0f})
    m.AddBox({s * (half_w + 0.01f), deck + h * 0.35f, z + 0.03f}, {0.01f, h * 0.36f, 0.09f});
  m.RemapUVs(first, LiveryProjection());
}

void AddWing(const CarProfile& p, MeshBuilder& m) {
  const std::size_t first = m.vertexCount();
  const float z = p.rear() + 0.26f;
  const float deck = p.Top(z);
  const float h = p.wing_height;
  // The struts reach 0.01 below the deck and 0.01 above h, where they run into the underside of
  // the plane, so neither joint shows a gap.
  for (float s : {-1.0f, 1.0f}) m.AddBox({s * 0.45f, deck + h * 0.5f, z}, {0.02f, h * 0.5f + 0.01f, 0.07f});
  m.AddBoxRotatedX({0.0f, deck + h + 0.015f, z - 0.02f}, {0.93f, 0.016f, 0.18f}, -8.0f, Color::White());
  // The plane ends at 0.93 and the inner face of each end plate is at 0.928, so they overlap
  // slightly.
  for (float s : {-1.0f, 1.0f}) m.AddBox({s * 0.94f, deck + h, z - 0.02f}, {0.012f, 0.1f, 0.21f});
  m.RemapUVs(first, LiveryProjection());
}

void AddSplitter(const CarProfile& p, MeshBuilder& m) {
  const std::size_t first = m.vertexCount();
  const float z = p.front() - 0.16f;
  // The plate's upper face is level with the sill, and lengthwise it runs from 0.35 behind the
  // nose to 0.01 ahead of it.
  m.AddBox({0.0f, p.Sill(z) - 0.015f, z - 0.01f}, {p.HalfWidth(z) - 0.06f, 0.015f, 0.18f});
  m.RemapUVs(first, LiveryProjection());
}

struct BodyParts {
  Parts parts;
};

// Decides which part each add-on joins, and MakeCarBody depends on that choice: a spoiler goes
// with the cabin on class 1 and with the lower body elsewhere, while a wing has a builder to
// itself. A positive wing_height means a wing in place of the spoiler.
BodyParts BuildBodyParts(int car_class) {
  const CarProfile& p = ProfileForClass(car_class);
  BodyParts out;
  const bool high_speed = car_class == 2;
  LoftBody(p, high_speed, out.parts);
  AddMirrors(p, out.parts[Part::Cabin]);
  if (p.wing_height > 0.0f) {
    AddWing(p, out.parts[Part::Wing]);
  } else {
    AddSpoiler(p, out.parts[car_class == 1 ? Part::Cabin : Part::Lower]);
  }
  if (car_class >= 1) AddSplitter(p, out.parts[high_speed ? Part::Trim : Part::Lower]);
  return out;
}

// One wheel of `segments` around, centred on the origin with its axle along X.
std::shared_ptr<engine::Mesh> BuildWheel(int car_class, int segments, std::string name) {
  const CarProfile& p = ProfileForClass(car_class);
  const float r = p.wheel_radius, half = p.wheel_width * 0.5f;
  const float rim = r * 0.62f;
  constexpr float kShoulder = 0.035f;  // rounding of the tread's edges
  constexpr float kRimRecess = 0.04f;  // the wheel face sits this far inside the sidewall
  // The tyre's cross-section from the outer face's rim edge, over the tread, to the inner face.
  const std::array<Vec2, 6> section = {{{half, rim},
                                        {half, r - kShoulder},
                                        {half - kShoulder, r},
                                        {-half + kShoulder, r},
                                        {-half, r - kShoulder},
                                        {-half, rim}}};
  // Texture: the left half is the tread strip (u across, v around), the right half the wheel
  // face picture (sidewall ring and rim), mapped flat.
  auto face_uv = [r](float radius, float angle) {
    // The wheel face is a disc centred on (0.75, 0.5) that fills the right half of the texture. At
    // the rim, 0.62 of the radius, angle 0 gives u = 0.75 + 0.155 = 0.905.
    return Vec2(0.75f + 0.25f * (radius / r) * std::cos(angle), 0.5f + 0.5f * (radius / r) * std::sin(angle));
  };
  MeshBuilder m;
  const float step = 2.0f * std::numbers::pi_v<float> / segments;
  for (std::size_t k = 0; k + 1 < section.size(); ++k) {
    std::vector<Vec3> rail_a, rail_b, hints;
    std::vector<Vec2> uv_a, uv_b;
    // Strips 1 to 3 are the two rounded shoulders and the flat tread between them; strips 0 and 4
    // are the sidewalls and take the face picture.
    const bool tread = (k >= 1 && k <= 3);
    // The first ring position is repeated at the end, because v must reach 1 there; sharing the
    // vertices at v = 0 would run the whole tread picture backwards across the last segment.
    for (int i = 0; i <= segments; ++i) {
      const float angle = step * static_cast<float>(i);
      const Vec3 d(0.0f, std::sin(angle), std::cos(angle));
      const Vec3 a = Vec3(section[k].x, 0, 0) + d * section[k].y;
      const Vec3 b = Vec3(section[k + 1].x, 0, 0) + d * section[k + 1].y;
      rail_a.push_back(a);
      rail_b.push_back(b);
      if (tread) {
        const float around = static_cast<float>(i) / segments;
        // u is 0 at the outer edge (x = half) and 0.5 at the inner one (x = -half), so the tread
        // stays within its half of the texture.
        uv_a.emplace_back(0.5f * (half - section[k].x) / (2.0f * half), around);
        uv_b.emplace_back(0.5f * (half - section[k + 1].x) / (2.0f * half), around);
      } else {
        uv_a.push_back(face_uv(section[k].y, angle));
        uv_b.push_back(face_uv(section[k + 1].y, angle));
      }
      if (i < segments) {
        const float mid = angle + step * 0.5f;
        const Vec3 dm(0.0f, std::sin(mid), std::cos(mid));
        // Sidewalls face along the axle, outwards on either side, while the shoulders and the
        // tread face away from it.
        hints.push_back(k == 0 ? Vec3(1, 0, 0) : (k == section.size() - 2 ? Vec3(-1, 0, 0) : dm));
      }
    }
    m.AddStrip(rail_a, rail_b, uv_a, uv_b, hints);
  }
  // The wheel faces: a short lip into the recess, then the disc.
  for (float s : {1.0f, -1.0f}) {
    std::vector<Vec3> lip_a, lip_b, lip_hints, disc;
    std::vector<Vec2> lip_uv_a, lip_uv_b, disc_uv;
    for (int i = 0; i <= segments; ++i) {
      const float angle = step * static_cast<float>(i);
      const Vec3 d(0.0f, std::sin(angle), std::cos(angle));
      lip_a.push_back(Vec3(s * half, 0, 0) + d * rim);
      lip_b.push_back(Vec3(s * (half - kRimRecess), 0, 0) + d * rim);
      lip_uv_a.push_back(face_uv(rim, angle));
      // Both edges of the lip have the same radius, so the inner one is mapped at 0.97 of it;
      // otherwise the lip would cover no width of the picture.
      lip_uv_b.push_back(face_uv(rim * 0.97f, angle));
      // The closing position equals the first, so the disc leaves it out, and hints are per
      // segment as in the tyre strips.
      if (i < segments) {
        // The lip is the inside wall of a recess, so it faces the axle.
        lip_hints.push_back(-d);
        disc.push_back(Vec3(s * (half - kRimRecess), 0, 0) + d * rim);
        disc_uv.push_back(face_uv(rim, angle));
      }
    }
    m.AddStrip(lip_a, lip_b, lip_uv_a, lip_uv_b, lip_hints);
    m.AddConvexPolygon(disc, disc_uv, Vec3(s, 0, 0));
  }
  return m.Build(std::move(name));
}

}  // namespace

// The renderer number selects which painted parts go into the mesh; for classes other than 1 and 2
// it changes nothing but the name. Glass is never included, since MakeCarGlass delivers it
// separately.
std::shared_ptr<engine::Mesh> MakeCarBody(int car_class, int renderer) {
  BodyParts body = BuildBodyParts(car_class);
  Parts& parts = body.parts;
  MeshBuilder out;
  std::string name = "CarBody" + std::to_string(car_class) + "_" + std::to_string(renderer);
  switch (car_class) {
    case 1:
      // Two painted renderers: the lower body, and the cabin with its spoiler.
      out.Append(renderer == 0 ? parts[Part::Lower] : parts[Part::Cabin]);
      break;
    case 2:
      if (renderer == 0) {
        // Trim fills the first submesh and the painted lower body the second, so the materials of
        // this renderer must come in that order.
        out.Append(parts[Part::Trim]);
        out.BeginSubmesh();
        out.Append(parts[Part::Lower]);
      } else {
        out.Append(renderer == 1 ? parts[Part::Cabin] : parts[Part::Wing]);
      }
      break;
    default:
      out.Append(parts[Part::Lower]);
      out.Append(parts[Part::Cabin]);
      out.Append(parts[Part::Trim]);
      out.Append(parts[Part::Wing]);
      break;
  }
  return out.Build(std::move(name));
}

std::shared_ptr<engine::Mesh> MakeCarGlass(int car_class) {
  BodyParts body = BuildBodyParts(car_class);
  return body.parts[Part::Glass].Build("CarGlass" + std::to_string(car_class));
}

std::shared_ptr<engine::Mesh> MakeWheel(int car_class) {
  return BuildWheel(car_class, kWheelSegments, "Wheel" + std::to_string(car_class));
}

// Two full-detail wheels in one mesh, centred between them with the axle along X, so turning the
// mesh about X rolls both together.
std::shared_ptr<engine::Mesh> MakeAxle(int car_class) {
  const CarProfile& p = ProfileForClass(car_class);
  const std::shared_ptr<engine::Mesh> wheel = MakeWheel(car_class);
  MeshBuilder m;
  // The left wheel turned half round about the vertical, so both wheel faces look out of the car.
  m.AppendMesh(*wheel, glm::rotate(glm::translate(engine::Mat4(1.0f), Vec3(-p.track_half, 0.0f, 0.0f)),
                                   std::numbers::pi_v<float>, Vec3(0.0f, 1.0f, 0.0f)));
  // BuildWheel's outer face already looks towards +x, so the right wheel only needs moving.
  m.AppendMesh(*wheel, glm::translate(engine::Mat4(1.0f), Vec3(p.track_half, 0.0f, 0.0f)));
  return m.Build("Axle" + std::to_string(car_class));
}

// All four wheels are baked into one mesh at their places on the car, so they cannot roll or steer
// on their own. The coarser wheel halves the segments around, 12 against 24.
std::shared_ptr<engine::Mesh> MakeWheelSet(int car_class) {
  const CarProfile& p = ProfileForClass(car_class);
  const std::shared_ptr<engine::Mesh> wheel = BuildWheel(car_class, kFarWheelSegments, "FarWheel");
  MeshBuilder m;
  for (int w = 0; w < 4; ++w) {
    engine::Mat4 place = glm::translate(engine::Mat4(1.0f), WheelCenter(p, w));
    // The left wheels turned half round about the vertical, so every wheel face looks out.
    if (w % 2 == 0) place = glm::rotate(place, std::numbers::pi_v<float>, Vec3(0.0f, 1.0f, 0.0f));
    // The turn was multiplied in after the translation, so it acts first, about the wheel's own
    // centre, and the wheel is then moved into place.
    m.AppendMesh(*wheel, place);
  }
  return m.Build("WheelSet" + std::to_string(car_class));
}

std::shared_ptr<engine::Mesh> MakeCockpit(int car_class) {
  const CarProfile& p = ProfileForClass(car_class);
  MeshBuilder m;
  const Color seat = Hex(0x18181a), seat_trim = Hex(0xb3202a), dash = Hex(0x2a2b30), cage = Hex(0xd9d6cc);
  const Color black = Hex(0x0e0e10), gauge = Hex(0xe8e3c8);
  // Negative x is the left, so the driver sits on that side; the seat, gauges, steering wheel and
  // door bars all keep to it.
  const float driver_x = -0.36f;
  const float floor = p.sill + 0.06f;
  // The seat: a tub with a tall back and head wings, leaning back a little.
  const float seat_z = p.MiddlePillar() - 0.1f;
  m.AddBox({driver_x, floor + 0.12f, seat_z + 0.05f}, {0.2f, 0.05f, 0.22f}, seat);
  m.AddBoxRotatedX({driver_x, floor + 0.45f, seat_z - 0.2f}, {0.2f, 0.32f, 0.04f}, -12.0f, seat);
  for (float s : {-1.0f, 1.0f}) {
    m.AddBoxRotatedX({driver_x + s * 0.2f, floor + 0.42f, seat_z - 0.14f}, {0.025f, 0.3f, 0.09f}, -12.0f, seat_trim);
    m.AddBoxRotatedX({driver_x + s * 0.13f, floor + 0.78f, seat_z - 0.22f}, {0.03f, 0.07f, 0.08f}, -12.0f, seat);
  }
  // Dashboard across the car under the windshield, with the gauges ahead of the driver.
  const float dash_z = p.windshield_base - 0.2f;
  const float dash_y = p.Belt(dash_z) - 0.03f;
  const float dash_half = p.HalfWidth(dash_z) - 0.16f;
  m.AddBox({0.0f, dash_y, dash_z}, {dash_half, 0.05f, 0.12f}, dash);
  m.AddBoxRotatedX({driver_x, dash_y + 0.08f, dash_z - 0.06f}, {0.17f, 0.05f, 0.03f}, -25.0f, black);
  // Three gauges 0.1 apart, the middle one straight ahead of the driver. They sit 0.035 nearer the
  // driver than the centre of a housing that is 0.03 deep each way, so their faces show instead of
  // being buried.
  for (int g = 0; g < 3; ++g)
    m.AddBoxRotatedX({driver_x - 0.1f + 0.1f * static_cast<float>(g), dash_y + 0.09f, dash_z - 0.095f},
                     {0.035f, 0.03f, 0.004f}, -25.0f, gauge);
  // Steering column and a wheel of short segments, tilted towards the driver.
  const Vec3 hub(driver_x, dash_y + 0.02f, dash_z - 0.32f);
  // The column's far end lies inside the dashboard box, which hides the open end of the tube.
  m.AddTube(hub + Vec3(0, -0.03f, 0.05f), Vec3(driver_x, dash_y - 0.02f, dash_z - 0.05f), 0.02f, black);
  constexpr int kWheelPieces = 12;
  constexpr float kWheelRadius = 0.16f;
  constexpr float kWheelTilt = 0.35f;  // radians from upright
  auto on_wheel = [&](float a) {
    // A circle tipped about the X axis: at the top, a = 90 degrees, the point is about 0.150 above
    // the hub and 0.055 ahead of it, and at the bottom it is as far below and behind.
    return hub + Vec3(kWheelRadius * std::cos(a), kWheelRadius * std::sin(a) * std::cos(kWheelTilt),
                      kWheelRadius * std::sin(a) * std::sin(kWheelTilt));
  };
  for (int i = 0; i < kWheelPieces; ++i) {
    const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kWheelPieces;
    const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kWheelPieces;
    m.AddTube(on_wheel(a0), on_wheel(a1), 0.016f, black);
  }
  // Angles 0 and pi are the right and left ends of the rim, so this single tube is a spoke through
  // the hub.
  m.AddTube(on_wheel(0.0f), on_wheel(std::numbers::pi_v<float>), 0.012f, black);
  // Roll cage: the main hoop behind the seat, a front hoop along the windshield pillars, the
  // roof bars between them, and the door bars on the driver's side.
  const float hoop_z = seat_z - 0.42f;
  // The cage is measured from the body's own outline and set inwards by more than the bar's radius
  // of 0.022, so at these stations it stays under the skin whatever the class.
  const float roof_y = p.Top(hoop_z) - 0.08f;
  const float hoop_x = p.TopHalfWidth(hoop_z) - 0.05f;
  const float low_x = p.HalfWidth(hoop_z) - 0.14f;
  constexpr float kBar = 0.022f;
  const float front_z = p.windshield_top + 0.04f;
  const float front_roof = p.Top(front_z) - 0.08f;
  const float front_x = p.TopHalfWidth(front_z) - 0.05f;
  const float foot_z = p.windshield_base - 0.12f;
  const float foot_x = p.HalfWidth(foot_z) - 0.14f;
  // On each side the four tubes share their end points: up from the floor to the belt, in to the
  // roof, forward to the top of the windshield, and down its pillar to the foot.
  for (float s : {-1.0f, 1.0f}) {
    m.AddTube({s * low_x, floor, hoop_z}, {s * low_x, p.Belt(hoop_z), hoop_z}, kBar, cage);
    m.AddTube({s * low_x, p.Belt(hoop_z), hoop_z}, {s * hoop_x, roof_y, hoop_z}, kBar, cage);
    m.AddTube({s * hoop_x, roof_y, hoop_z}, {s * front_x, front_roof, front_z}, kBar, cage);
    m.AddTube({s * front_x, front_roof, front_z}, {s * foot_x, p.Belt(foot_z), foot_z}, kBar, cage);
  }
  m.AddTube({-hoop_x, roof_y, hoop_z}, {hoop_x, roof_y, hoop_z}, kBar, cage);
  m.AddTube({-front_x, front_roof, front_z}, {front_x, front_roof, front_z}, kBar, cage);
  // A single diagonal braces the main hoop, from the left at belt height to the right roof corner.
  m.AddTube({-low_x, p.Belt(hoop_z), hoop_z}, {hoop_x, roof_y, hoop_z}, kBar, cage);
  const float door_x = -(p.HalfWidth(0.0f) - 0.12f);
  // The two door bars cross: this one rises towards the front and the next one falls. Both keep
  // one x, taken from the body's width at z = 0.
  m.AddTube({door_x, floor + 0.15f, hoop_z}, {door_x, p.Belt(foot_z) - 0.05f, foot_z}, kBar, cage);
  m.AddTube({door_x, p.Belt(hoop_z) - 0.05f, hoop_z}, {door_x, floor + 0.15f, foot_z}, kBar, cage);
  return m.Build("Cockpit" + std::to_string(car_class));
}

std::shared_ptr<engine::Mesh> MakeCarShadow() {
  MeshBuilder m;
  // The quad is 2.6 wide and 5.5 long, and lies slightly above y = 0 so that it does not fight for
  // depth with a surface at that height.
  constexpr float kHalfWidth = 1.3f, kHalfLength = 2.75f, kHeight = 0.02f;
  const Vec3 q[4] = {{-kHalfWidth, kHeight, kHalfLength},
                     {kHalfWidth, kHeight, kHalfLength},
                     {kHalfWidth, kHeight, -kHalfLength},
                     {-kHalfWidth, kHeight, -kHalfLength}};
  // The corners go front left, front right, rear right, rear left, so v = 0 is the nose end of the
  // shadow picture.
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.AddQuad(q, uv, Vec3(0, 1, 0));
  return m.Build("CarShadow");
}

}  // namespace assets
