#pragma once
// The shape of each class's stock car, in car space (metres-like units, +Z forward, origin on the
// ground under the middle of the car), and the livery layout that maps the body onto its decal
// picture. The body model, the livery painter and the menu icons all read these, so a number
// painted "on the door" lands on the door of the model.
//
// Livery layout (a square picture, rows top to bottom):
//   rows   0..143  left side, as seen from the left: the front at the left edge, up at the top
//   rows 144..287  right side, as seen from the right: the rear at the left edge
//   rows 288..463  top (hood, roof, deck), as seen from the car's left: front at the left edge,
//                  the car's right side at the top
//   rows 464..487  front, as seen from ahead;   rows 488..511  rear, as seen from behind

#include "engine/core/Math.hpp"

namespace assets {

using engine::Vec2;
using engine::Vec3;

struct CarProfile {
  float length;            // nose to tail
  float half_width;        // at the belt line
  float sill;              // underside height between the wheels
  float belt;              // belt line (top of the doors)
  float belt_nose;         // belt line height at the nose tip
  float belt_tail;         // belt line height at the tail (stock cars rise towards the back)
  float hood_rise;         // the hood and deck stand this far above the belt line
  float roof;              // roof height
  float cabin_half_width;  // half width of the roof
  float windshield_base;   // z where the windshield meets the hood
  float windshield_top;    // z where it meets the roof
  float rear_window_top;   // z where the rear window leaves the roof
  float rear_window_base;  // z where it meets the deck
  float nose_round;        // corner radius of the nose seen from above
  float tail_round;        // corner radius of the tail seen from above
  float wheel_radius;
  float wheel_width;
  float axle_z;          // axles at ±axle_z
  float track_half;      // wheel centres at ±track_half
  float arch_clearance;  // gap between the tyre and its wheel arch
  float spoiler_height;  // rear spoiler blade height (0: a wing on posts instead)
  float wing_height;     // wing height above the deck (HIGH SPEED only)

  float front() const { return length * 0.5f; }
  float rear() const { return -length * 0.5f; }
  float Belt(float z) const;
  float Top(float z) const;        // hood, windshield, roof, rear window and deck
  float Sill(float z) const;       // the underside, raised over the wheels
  float HalfWidth(float z) const;  // at the belt line, rounded at both ends
  float TopHalfWidth(float z) const;
  bool InCabin(float z) const { return Top(z) > Belt(z) + 0.12f; }
  // The side windows, between the pillars; false over the middle pillar.
  bool InSideWindow(float z) const;
  float MiddlePillar() const { return (windshield_top + rear_window_top) * 0.5f - 0.1f; }
};

// The class's shape: 0 STANDARD, 1 ENDURANCE, 2 HIGH SPEED (other values give STANDARD).
const CarProfile& ProfileForClass(int car_class);

// Where the scene puts the four wheels: 0 front left, 1 front right, 2 rear left, 3 rear right.
Vec3 WheelCenter(const CarProfile& profile, int wheel);

// ---- Livery layout ----

inline constexpr int kLiverySize = 512;  // pixels, both sides
inline constexpr float kLiveryZMin = -2.5f, kLiveryZMax = 2.5f;
inline constexpr float kLiverySideYMin = 0.08f, kLiverySideYMax = 1.45f;
inline constexpr float kLiveryEndYMin = 0.08f, kLiveryEndYMax = 1.05f;
inline constexpr float kLiveryXHalf = 1.05f;
inline constexpr int kLiveryLeftRow = 0, kLiveryRightRow = 144, kLiveryTopRow = 288, kLiveryFrontRow = 464,
                     kLiveryRearRow = 488, kLiveryEndRow = 512;

// Texture coordinates (0..1) of a body point seen from each side.
Vec2 LiveryLeftUV(float z, float y);
Vec2 LiveryRightUV(float z, float y);
Vec2 LiveryTopUV(float z, float x);
Vec2 LiveryFrontUV(float x, float y);
Vec2 LiveryRearUV(float x, float y);
// The region a face belongs to, from its outward normal, and its coordinates there.
Vec2 LiveryUVByNormal(const Vec3& p, const Vec3& n);

}  // namespace assets
