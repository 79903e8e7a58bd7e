/*
 * Turns a table of dimensions for three car classes into curves along the car, and maps points of
 * the body into the regions of a square livery picture. Belt is the base curve: Top, Sill and
 * TopHalfWidth are worked out from it, so a change there moves the hood, the deck, the arch limit
 * and the side windows together. The picture mapping is independent of the profiles and works from
 * the fixed ranges in the header. Everything here reads constants, so calls may come in any order.
 */
#include "assets/CarShape.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets {
namespace {

// Length of the rounded nose seen from the side (the belt line drops over it), units.
constexpr float kNoseDropLength = 0.55f;
// The underside rises this much over the last stretch of each bumper, units.
constexpr float kBumperUndercut = 0.10f;
constexpr float kFrontUndercutLength = 0.35f;
constexpr float kRearUndercutLength = 0.30f;
// The underside always stays this far below the belt line, so the door panels keep a height.
constexpr float kMinimumSideHeight = 0.15f;
constexpr float kRoofCrown = 0.02f;  // the roof's middle stands this much above its ends
constexpr float kHoodCrown = 0.03f;  // the hood rises this much from the nose to the windshield

// Values are matched to CarProfile's fields by position, so a new field must go into all three
// rows at the same place. The z values must keep falling from windshield base to rear window base,
// because Belt and Top divide by their differences.
const std::array<CarProfile, 3> kProfiles = {{
    // STANDARD: the classic stock car, upright cabin and a small rear spoiler.
    {4.60f,  0.96f,  0.17f, 0.86f, 0.66f, 0.92f, 0.05f, 1.30f, 0.68f, 0.62f, -0.12f,
     -0.92f, -1.62f, 0.42f, 0.25f, 0.34f, 0.28f, 1.42f, 0.80f, 0.05f, 0.14f, 0.0f},
    // ENDURANCE: a little longer and taller, a bigger spoiler for long stints.
    {4.75f,  0.97f,  0.18f, 0.88f, 0.68f, 0.95f, 0.05f, 1.34f, 0.70f, 0.55f, -0.20f,
     -1.00f, -1.60f, 0.40f, 0.22f, 0.35f, 0.30f, 1.48f, 0.80f, 0.05f, 0.18f, 0.0f},
    // HIGH SPEED: low and long, a raked windshield, a fastback and a wing on posts.
    {4.80f,  0.97f,  0.13f, 0.80f, 0.58f, 0.86f, 0.04f, 1.22f, 0.64f, 0.45f, -0.35f,
     -0.95f, -1.85f, 0.50f, 0.22f, 0.34f, 0.30f, 1.50f, 0.81f, 0.04f, 0.0f,  0.30f},
}};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

const CarProfile& ProfileForClass(int car_class) {
  return kProfiles[static_cast<std::size_t>(car_class >= 0 && car_class < 3 ? car_class : 0)];
}

// Even wheels take negative x and the first two the front axle. The centre sits one radius up, so
// the tyre touches y = 0.
Vec3 WheelCenter(const CarProfile& p, int wheel) {
  const float x = (wheel % 2 == 0) ? -p.track_half : p.track_half;
  const float z = wheel < 2 ? p.axle_z : -p.axle_z;
  return {x, p.wheel_radius, z};
}

float CarProfile::Belt(float z) const {
  const float nose_start = front() - kNoseDropLength;
  if (z > nose_start) {
    // A quarter ellipse: flat where the drop begins, vertical at the tip. STANDARD at z = 2.08 has
    // t = 0.6, so it loses 0.20 * (1 - 0.8) = 0.04 and gives 0.82.
    const float t = Clamp01((z - nose_start) / kNoseDropLength);
    return belt - (belt - belt_nose) * (1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)));
  }
  if (z < rear_window_base) {
    const float t = Clamp01((rear_window_base - z) / (rear_window_base - rear()));
    const float rise = belt + (belt_tail - belt) * t;
    // The last few centimetres round over into the tail panel.
    const float edge = Clamp01((z - rear()) / 0.12f);
    return rise - 0.05f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - (1.0f - edge) * (1.0f - edge))));
  }
  return belt;
}

// Stretches are tested from front to back, so a test needs no upper bound. Neighbouring stretches
// use the same height where they meet, which keeps the outline free of steps.
float CarProfile::Top(float z) const {
  const float roof_end = roof - kRoofCrown;
  if (z >= windshield_base) {
    const float t = Clamp01((z - windshield_base) / (front() - windshield_base));
    return Belt(z) + hood_rise + kHoodCrown * (1.0f - t);
  }
  if (z >= windshield_top) {
    const float y0 = Belt(windshield_base) + hood_rise + kHoodCrown;
    const float t = (windshield_base - z) / (windshield_base - windshield_top);
    // The extra term vanishes at both ends and bows the glass outwards between them. STANDARD
    // halfway up goes from 0.94 towards 1.28 by 0.55 instead of 0.5, giving 1.127.
    return y0 + (roof_end - y0) * (t + 0.2f * t * (1.0f - t));
  }
  if (z >= rear_window_top) {
    const float mid = (windshield_top + rear_window_top) * 0.5f;
    const float s = (z - mid) / ((windshield_top - rear_window_top) * 0.5f);
    return roof - kRoofCrown * s * s;
  }
  if (z >= rear_window_base) {
    const float y1 = Belt(rear_window_base) + hood_rise;
    const float t = (rear_window_top - z) / (rear_window_top - rear_window_base);
    return roof_end + (y1 - roof_end) * (t - 0.15f * t * (1.0f - t));
  }
  return Belt(z) + hood_rise;
}

float CarProfile::Sill(float z) const {
  float y = sill;
  if (z > front() - kFrontUndercutLength) {
    const float t = Clamp01((z - (front() - kFrontUndercutLength)) / kFrontUndercutLength);
    y += kBumperUndercut * t * t;
  }
  if (z < rear() + kRearUndercutLength) {
    const float t = Clamp01((rear() + kRearUndercutLength - z) / kRearUndercutLength);
    y += kBumperUndercut * t * t;
  }
  const float arch = wheel_radius + arch_clearance;
  for (float axle : {axle_z, -axle_z}) {
    const float dz = z - axle;
    // A half circle about the wheel centre, wider than the tyre by the clearance.
    if (std::abs(dz) < arch) y = std::max(y, wheel_radius + std::sqrt(arch * arch - dz * dz));
  }
  // Must come last, since it also limits the arch. Over STANDARD's front axle the arch reaches
  // 0.34 + 0.39 = 0.73, but the belt at 0.86 allows 0.71.
  return std::min(y, Belt(z) - kMinimumSideHeight);
}

float CarProfile::HalfWidth(float z) const {
  float w = half_width;
  if (z > front() - nose_round) {
    const float dz = z - (front() - nose_round);
    // A quarter-circle corner, leaving half_width - nose_round at the tip. The max keeps the root
    // real for z beyond the nose.
    w = half_width - nose_round + std::sqrt(std::max(0.0f, nose_round * nose_round - dz * dz));
  } else if (z < rear() + tail_round) {
    const float dz = (rear() + tail_round) - z;
    w = half_width - tail_round + std::sqrt(std::max(0.0f, tail_round * tail_round - dz * dz));
  }
  return w;
}

float CarProfile::TopHalfWidth(float z) const {
  const float base = Belt(z) + hood_rise + kHoodCrown;
  // 0 at hood height and 1 at the roof's ends, so the width blends from just inside the belt to
  // the cabin's.
  const float f = Clamp01((Top(z) - base) / std::max(roof - kRoofCrown - base, 0.01f));
  const float w = HalfWidth(z);
  return std::min(w - 0.10f + (cabin_half_width - (w - 0.10f)) * f, w - 0.06f);
}

bool CarProfile::InSideWindow(float z) const {
  if (!InCabin(z)) return false;
  // DrawCarSide in the texture code uses these same two limits for its glass, so change them
  // together.
  if (z >= windshield_base - 0.08f || z <= rear_window_top - 0.05f) return false;
  return std::abs(z - MiddlePillar()) > 0.07f;
}

// ---- Livery layout ----

namespace {

constexpr float kRows = static_cast<float>(kLiverySize);

// The two directions let both sides read unmirrored in the picture.
float ZAcross(float z, bool front_first) {
  const float t = (z - kLiveryZMin) / (kLiveryZMax - kLiveryZMin);
  return Clamp01(front_first ? 1.0f - t : t);
}

// Clamping keeps a point beyond the height range on its region's edge instead of in a neighbour's
// rows.
float RowIn(int first_row, int end_row, float t) {
  return (static_cast<float>(first_row) + Clamp01(t) * static_cast<float>(end_row - first_row)) / kRows;
}

float SideDown(float y) { return (kLiverySideYMax - y) / (kLiverySideYMax - kLiverySideYMin); }
float EndDown(float y) { return (kLiveryEndYMax - y) / (kLiveryEndYMax - kLiveryEndYMin); }

}  // namespace

Vec2 LiveryLeftUV(float z, float y) { return {ZAcross(z, true), RowIn(kLiveryLeftRow, kLiveryRightRow, SideDown(y))}; }
Vec2 LiveryRightUV(float z, float y) { return {ZAcross(z, false), RowIn(kLiveryRightRow, kLiveryTopRow, SideDown(y))}; }
Vec2 LiveryTopUV(float z, float x) {
  return {ZAcross(z, true), RowIn(kLiveryTopRow, kLiveryFrontRow, (kLiveryXHalf - x) / (2.0f * kLiveryXHalf))};
}
Vec2 LiveryFrontUV(float x, float y) {
  return {Clamp01((kLiveryXHalf - x) / (2.0f * kLiveryXHalf)), RowIn(kLiveryFrontRow, kLiveryRearRow, EndDown(y))};
}
Vec2 LiveryRearUV(float x, float y) {
  return {Clamp01((x + kLiveryXHalf) / (2.0f * kLiveryXHalf)), RowIn(kLiveryRearRow, kLiveryEndRow, EndDown(y))};
}

Vec2 LiveryUVByNormal(const Vec3& p, const Vec3& n) {
  const Vec3 a = glm::abs(n);
  // Ties go to the top, then to a side. Only the components' sizes and signs matter, so the normal
  // need not have unit length.
  if (a.y >= a.x && a.y >= a.z) return LiveryTopUV(p.z, p.x);
  if (a.x >= a.z) return n.x < 0.0f ? LiveryLeftUV(p.z, p.y) : LiveryRightUV(p.z, p.y);
  return n.z > 0.0f ? LiveryFrontUV(p.x, p.y) : LiveryRearUV(p.x, p.y);
}

}  // namespace assets
