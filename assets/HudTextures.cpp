/*
 * Paints the race screen's pictures in code and returns each as a texture. Every maker sets up its
 * own canvas, lays shapes on it from back to front, so that a later fill covers an earlier one,
 * and passes the result through Finish, which attaches the name. Integer arguments are clamped
 * first, and the clamped number goes into the name, so an out-of-range request gives the nearest
 * valid picture under that picture's name. The makers share only constants and small drawing
 * helpers, so they can run in any order. Coordinates are pixels with y growing downwards.
 */
#include "assets/HudTextures.hpp"

#include <array>
#include <numbers>
#include <string>
#include <string_view>

#include "assets/PixelFont.hpp"
#include "assets/Raster.hpp"

namespace assets {
namespace {

// The shapes below use literal coordinates on a 128 pixel grid, and kCentre is half of it.
// Changing this number alone would resize the canvas but leave the drawings where they are.
constexpr int kIcon = 128;  // pixels, every HUD icon is square
constexpr float kPi = std::numbers::pi_v<float>;
const Color kRim = Hex(0x101217);
const Vec2 kCentre(64.0f, 64.0f);

float Radians(float degrees) { return degrees * kPi / 180.0f; }

// The position in kCompounds is the compound number, so reordering the rows changes which icon a
// number gets. A new row also needs the upper clamp bound in MakeTyreCompoundIcon raised from 5.
struct CompoundLook {
  std::uint32_t band;
  std::string_view letters;
  // Turns on the ring of groove marks; the band colour and letters are drawn either way.
  bool wet;
};
// Bands from soft to hard, then the two rain tyres.
constexpr std::array<CompoundLook, 6> kCompounds = {{{0xb23ad8, "SS", false},
                                                     {0xe8262a, "S", false},
                                                     {0xf7c600, "M", false},
                                                     {0xeeeeee, "H", false},
                                                     {0x2fb84b, "I", true},
                                                     {0x1f7ee6, "W", true}}};

// Layers a soft shadow, the rubber, the coloured band and the hub. Everything but the shadow's 3
// pixel margin scales with r: at r = 58 the band follows radius 42.9 and the hub has radius 29.
void DrawTyre(Canvas& c, Vec2 o, float r, const Color& band) {
  Fill(c, Circle{o, r + 3.0f}, WithAlpha(Color::Black(), 0.5f), 1.0f, 4.0f);
  Fill(c, Circle{o, r}, RadialGradient{o, r, Hex(0x3a3a3e), Hex(0x141416)});
  Fill(c, MakeOutline(Circle{o, r * 0.74f}, r * 0.12f), band);
  Fill(c, Circle{o, r * 0.5f}, RadialGradient{o, r * 0.5f, Hex(0x2c2c30), Hex(0x1a1a1d)});
}

// A cloud of overlapping puffs, flat at the bottom.
auto Cloud(Vec2 o, float s) {
  // All offsets are multiples of s, with o inside the cloud rather than at its corner. The top
  // lies 0.6 s above o and the lowest puff 0.38 s below it: for o.y = 56 and s = 62 that is about
  // y 19 to 80, which the callers' gradients are matched to.
  return MakeUnion(
      MakeUnion(Circle{o + Vec2(-0.45f, 0.05f) * s, 0.32f * s}, Circle{o + Vec2(0.05f, -0.18f) * s, 0.42f * s}),
      MakeUnion(Circle{o + Vec2(0.5f, 0.08f) * s, 0.3f * s},
                RoundRect{{o.x - 0.75f * s, o.y, o.x + 0.78f * s, o.y + 0.36f * s}, 0.18f * s}));
}

// The rays reach furthest out: 1.75 r plus the cap of 0.12 r plus 2 pixels of rim. With r = 30
// that is about 58 pixels, which still fits the 64 from the centre to the edge of an icon.
void DrawSun(Canvas& c, Vec2 o, float r) {
  Fill(c, Circle{o, r * 1.9f}, WithAlpha(Hex(0xffd84a), 0.25f), 1.0f, r);
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * kPi / 4.0f;
    const Vec2 d(std::cos(a), std::sin(a));
    // The rim is the same ray grown by 2 pixels and painted first. Both capsules must keep the
    // same end points, or the dark edge becomes uneven.
    Fill(c, MakeGrow(Capsule{o + d * (r * 1.3f), o + d * (r * 1.75f), r * 0.12f}, 2.0f), kRim);
    Fill(c, Capsule{o + d * (r * 1.3f), o + d * (r * 1.75f), r * 0.12f}, Hex(0xffc21a));
  }
  // The disc comes after the glow and rays so that it stays on top. Its gradient centre is shifted
  // up and left, which puts the highlight off centre.
  FillWithOutline(c, Circle{o, r}, RadialGradient{o - Vec2(r * 0.3f), r * 1.3f, Hex(0xfff07a), Hex(0xffa90f)}, kRim,
                  3.0f);
}

auto Drop(Vec2 o, float r) {
  // The triangle's base sits 0.25 r above the circle's centre, where the circle is about 0.567 r
  // wide to each side. The base corners at 0.56 r therefore fall just inside it, and the outline
  // runs from tip to bowl without a step.
  return MakeUnion(Circle{{o.x, o.y + r * 0.35f}, r * 0.62f},
                   Polygon{{{o.x, o.y - r}, {o.x + r * 0.56f, o.y + r * 0.1f}, {o.x - r * 0.56f, o.y + r * 0.1f}}});
}

std::shared_ptr<engine::Texture> Finish(const Canvas& c, std::string name) { return c.ToTexture(std::move(name)); }

}  // namespace

std::shared_ptr<engine::Texture> MakeTyreCompoundIcon(int compound) {
  const int k = std::clamp(compound, 0, 5);
  const CompoundLook& look = kCompounds[static_cast<std::size_t>(k)];
  Canvas c(kIcon, kIcon);
  const Color band = Hex(look.band);
  DrawTyre(c, kCentre, 58.0f, band);
  if (look.wet) {
    // Rain tyres show their grooves on the tread.
    for (int i = 0; i < 16; ++i) {
      // Sixteen marks stand 22.5 degrees apart. Each runs from radius 50 to 56 and is shifted 3
      // pixels back along the tangent t at its inner end and 3 forward at its outer end, which
      // makes it slant.
      const float a = static_cast<float>(i) * kPi / 8.0f;
      const Vec2 d(std::cos(a), std::sin(a)), t(-d.y, d.x);
      Fill(c, Capsule{kCentre + d * 50.0f - t * 3.0f, kCentre + d * 56.0f + t * 3.0f, 1.3f}, Hex(0x060607));
    }
  }
  const TextShape letters = TextShape::Fitted(look.letters, {38.0f, 42.0f, 90.0f, 86.0f}, 1.0f, 0.3f);
  // The grown copy goes under the letters to keep them apart from the hub, since they have the
  // same colour as the band.
  Fill(c, MakeGrow(letters, 2.5f), kRim);
  Fill(c, letters, band);
  return Finish(c, "TyreCompound_" + std::to_string(k));
}

std::shared_ptr<engine::Texture> MakeDrivingStyleIcon(int style) {
  const int s = std::clamp(style, 0, 2);
  Canvas c(kIcon, kIcon);
  const Vec2 o(64.0f, 70.0f);
  Fill(c, Circle{o, 60.0f}, WithAlpha(Color::Black(), 0.45f), 1.0f, 5.0f);
  Fill(c, Circle{o, 56.0f}, RadialGradient{o, 56.0f, Hex(0x2b3140), Hex(0x141821)});
  Fill(c, MakeOutline(Circle{o, 56.0f}, 3.0f), Hex(0x9aa3b5));
  // Three bands from calm to flat out; the chosen one lit, the others dimmed.
  constexpr std::array<std::uint32_t, 3> kBands = {0x3ccf5a, 0xf2c41b, 0xf0412c};
  // With y pointing down, angles increase clockwise on screen. The dial starts at 150 degrees,
  // lower left, passes over the top and ends at 390, lower right, which leaves the gap at the
  // bottom.
  const float start = Radians(150.0f), sweep = Radians(240.0f);
  for (int k = 0; k < 3; ++k) {
    // Each band covers 80 degrees less 0.03 radians at either end, so neighbours are separated by
    // a gap of 0.06 radians.
    const float a0 = start + sweep * static_cast<float>(k) / 3.0f + 0.03f;
    const float a1 = start + sweep * static_cast<float>(k + 1) / 3.0f - 0.03f;
    const Color band = Hex(kBands[static_cast<std::size_t>(k)]);
    Fill(c, Sector{o, 36.0f, 48.0f, a0, a1}, k == s ? band : WithAlpha(Shade(band, 0.55f), 0.8f));
  }
  // The half step aims the needle at the middle of the chosen band: style 1 gives 150 + 240 * 1.5
  // / 3 = 270 degrees, straight up, while styles 0 and 2 give 190 and 350.
  const float needle = start + sweep * (static_cast<float>(s) + 0.5f) / 3.0f;
  const Vec2 tip = o + Vec2(std::cos(needle), std::sin(needle)) * 44.0f;
  Fill(c, MakeGrow(Capsule{o, tip, 3.5f}, 2.0f), kRim);
  Fill(c, Capsule{o, tip, 3.5f}, Hex(0xf4f4f4));
  Fill(c, Circle{o, 9.0f}, Hex(0xd8dce4));
  Fill(c, Circle{o, 4.0f}, Hex(0x444a56));
  return Finish(c, "DrivingStyle_" + std::to_string(s));
}

std::shared_ptr<engine::Texture> MakeWeatherIcon(int weather) {
  const int w = std::clamp(weather, 0, 2);
  Canvas c(kIcon, kIcon);
  if (w == 0) {
    DrawSun(c, kCentre, 30.0f);
  } else if (w == 1) {
    // The sun is smaller and moved up and right, and is painted before the cloud so that the cloud
    // hides its lower left part.
    DrawSun(c, {80.0f, 46.0f}, 22.0f);
    const auto cloud = Cloud({56.0f, 80.0f}, 58.0f);
    FillWithOutline(c, cloud, VerticalGradient({0, 50, 0, 110}, Hex(0xffffff), Hex(0xc9d2de)), kRim, 3.0f, 4.0f);
  } else {
    const auto cloud = Cloud({64.0f, 56.0f}, 62.0f);
    FillWithOutline(c, cloud, VerticalGradient({0, 20, 0, 80}, Hex(0xaab4c3), Hex(0x6b7686)), kRim, 3.0f, 4.0f);
    for (int k = 0; k < 5; ++k) {
      // Five drops stand at x = 30, 47, 64, 81 and 98, with every second one 10 pixels lower. The
      // upper ones, rim included, begin at about y = 79, right at the cloud's lower edge.
      const float x = 30.0f + 17.0f * static_cast<float>(k);
      const float y = 92.0f + (k % 2 == 0 ? 0.0f : 10.0f);
      Fill(c, MakeGrow(Capsule{{x + 4.0f, y - 8.0f}, {x - 3.0f, y + 8.0f}, 3.0f}, 2.0f), kRim);
      Fill(c, Capsule{{x + 4.0f, y - 8.0f}, {x - 3.0f, y + 8.0f}, 3.0f}, Hex(0x49a6ff));
    }
  }
  return Finish(c, "Weather_" + std::to_string(w));
}

std::shared_ptr<engine::Texture> MakeWetTrackIcon() {
  Canvas c(kIcon, kIcon);
  const Polygon road{{{44, 60}, {84, 60}, {120, 122}, {8, 122}}};
  FillWithOutline(c, road, VerticalGradient({0, 60, 0, 122}, Hex(0x5a6070), Hex(0x333845)), kRim, 3.0f, 4.0f);
  for (int k = 0; k < 3; ++k) {
    // t0 and t1 are fractions of the road's depth, from its far edge at y = 60 to its near edge at
    // y = 122. The first dash runs from about y 66 to 76. The radius grows from 1.7 to about 3
    // towards the viewer, which gives the perspective.
    const float t0 = 0.1f + 0.32f * static_cast<float>(k), t1 = t0 + 0.16f;
    const Vec2 a(64.0f, 60.0f + 62.0f * t0), b(64.0f, 60.0f + 62.0f * t1);
    Fill(c, Capsule{a, b, 1.5f + 2.0f * t0}, Hex(0xf4f4f4));
  }
  // Puddle sheen and the drop above the road.
  Fill(c, Ellipse{{40.0f, 108.0f}, {16.0f, 5.0f}}, WithAlpha(Hex(0x8fd0ff), 0.6f));
  Fill(c, Ellipse{{92.0f, 98.0f}, {12.0f, 4.0f}}, WithAlpha(Hex(0x8fd0ff), 0.6f));
  FillWithOutline(c, Drop({64.0f, 30.0f}, 26.0f), RadialGradient{{58.0f, 34.0f}, 30.0f, Hex(0x8fd0ff), Hex(0x1f7ee6)},
                  kRim, 3.0f, 3.0f);
  return Finish(c, "WetTrack");
}

std::shared_ptr<engine::Texture> MakeLaneIcon(int lane) {
  const int l = std::clamp(lane, 0, 2);
  Canvas c(kIcon, kIcon);
  const Box road{22.0f, 6.0f, 106.0f, 122.0f};
  Fill(c, RoundRect{road.Expanded(3.0f), 14.0f}, kRim);
  Fill(c, RoundRect{road, 12.0f}, VerticalGradient(road, Hex(0x4b505c), Hex(0x353944)));
  // Lane 0 is the outside of the turn: on a left-turning oval, the right-hand lane.
  const float lane_w = road.width() / 3.0f;
  // Lanes count from the right edge, so l + 1 lane widths are taken off road.x1. With lanes 28
  // pixels wide, lanes 0, 1 and 2 start at x = 78, 50 and 22.
  const float lane_x0 = road.x1 - lane_w * static_cast<float>(l + 1);
  Fill(c, RoundRect{{lane_x0 + 2.0f, road.y0 + 2.0f, lane_x0 + lane_w - 2.0f, road.y1 - 2.0f}, 8.0f},
       WithAlpha(Hex(0xffd21f), 0.35f));
  for (int k = 1; k < 3; ++k) {
    const float x = road.x0 + lane_w * static_cast<float>(k);
    for (int d = 0; d < 5; ++d) {
      // The five dashes start at y = 14, 37, 60, 83 and 106; the last ends at 118, still on the
      // road, which ends at 122.
      const float y = road.y0 + 8.0f + 23.0f * static_cast<float>(d);
      Fill(c, RoundRect{{x - 1.5f, y, x + 1.5f, y + 12.0f}, 1.0f}, Hex(0xf0f0f0));
    }
  }
  const float cx = lane_x0 + lane_w * 0.5f;
  // The car is 20 pixels wide in a 28 pixel lane, which leaves 4 on each side for its rim and the
  // lit lane. It is painted after the dashes and the highlight so that it lies over both.
  const Box car{cx - 10.0f, 44.0f, cx + 10.0f, 86.0f};
  FillWithOutline(c, RoundRect{car, 7.0f}, VerticalGradient(car, Hex(0xff4a3d), Hex(0xc21d12)), kRim, 2.0f, 3.0f);
  Fill(c, RoundRect{{car.x0 + 3.0f, car.y0 + 10.0f, car.x1 - 3.0f, car.y0 + 18.0f}, 2.0f}, Hex(0x1a2330));
  Fill(c, RoundRect{{car.x0 + 3.0f, car.y1 - 12.0f, car.x1 - 3.0f, car.y1 - 6.0f}, 2.0f}, Hex(0x1a2330));
  return Finish(c, "Lane_" + std::to_string(l));
}

std::shared_ptr<engine::Texture> MakePitIcon() {
  Canvas c(kIcon, kIcon);
  const Box sign{10.0f, 10.0f, 118.0f, 118.0f};
  FillWithOutline(c, RoundRect{sign, 20.0f}, VerticalGradient(sign, Hex(0x2f80ff), Hex(0x1450b8)), Color::White(), 4.0f,
                  4.0f);
  Fill(c, MakeOutline(RoundRect{sign.Expanded(4.0f), 24.0f}, 2.0f), kRim);
  // A negative expansion insets the box, so the letter is fitted between 34 and 94 on both axes,
  // clear of the sign's border.
  const TextShape p = TextShape::Fitted("P", sign.Expanded(-24.0f), 1.0f, 0.35f);
  Fill(c, p, Color::White());
  return Finish(c, "Pit");
}

std::shared_ptr<engine::Texture> MakePitRequestIcon() {
  Canvas c(kIcon, kIcon);
  Fill(c, Circle{kCentre, 62.0f}, WithAlpha(Hex(0xffb020), 0.45f), 1.0f, 12.0f);
  const Box pill{8.0f, 36.0f, 120.0f, 92.0f};
  // The corner radius of 28 is half the pill's height of 56, which makes both ends full half
  // circles.
  FillWithOutline(c, RoundRect{pill, 28.0f}, VerticalGradient(pill, Hex(0xffd33d), Hex(0xff8a00)), kRim, 3.0f);
  const TextShape word = TextShape::Fitted("PIT", pill.Expanded(-14.0f), 1.0f, 0.3f);
  Fill(c, word, Hex(0x1a1a1a));
  return Finish(c, "PitRequest");
}

std::shared_ptr<engine::Texture> MakePitBadge() {
  // Half the icon size, so this badge has its own coordinates and must not use kCentre.
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  const Box box{4.0f, 4.0f, 60.0f, 60.0f};
  FillWithOutline(c, RoundRect{box, 10.0f}, VerticalGradient(box, Hex(0xff4040), Hex(0xc01010)), kRim, 2.0f);
  Fill(c, TextShape::Fitted("P", box.Expanded(-12.0f), 1.0f, 0.3f), Color::White());
  return Finish(c, "PitBadge");
}

std::shared_ptr<engine::Texture> MakeDraftingIcon() {
  Canvas c(kIcon, kIcon);
  // Air streaming off the car ahead, seen from above.
  for (int k = 0; k < 5; ++k) {
    const float x = 36.0f + 14.0f * static_cast<float>(k);
    const float len = 30.0f + 10.0f * static_cast<float>(k % 3);
    // The lower ends fan out by 0.3 of each streak's distance from x = 64: the one at 36 ends at
    // 27.6 and the middle one stays vertical. The streaks start at y = 62 and are painted before
    // the car, whose tail at y = 66 hides the tops of the inner three.
    Fill(c, Capsule{{x, 62.0f}, {x + (x - 64.0f) * 0.3f, 62.0f + len}, 3.0f}, WithAlpha(Hex(0x9fe0ff), 0.85f));
  }
  const Box car{46.0f, 12.0f, 82.0f, 66.0f};
  FillWithOutline(c, RoundRect{car, 10.0f}, VerticalGradient(car, Hex(0xe8eef6), Hex(0xaab6c8)), kRim, 3.0f, 3.0f);
  Fill(c, RoundRect{{car.x0 + 5.0f, car.y0 + 14.0f, car.x1 - 5.0f, car.y0 + 26.0f}, 3.0f}, Hex(0x1a2330));
  Fill(c, RoundRect{{car.x0 + 5.0f, car.y1 - 16.0f, car.x1 - 5.0f, car.y1 - 8.0f}, 3.0f}, Hex(0x1a2330));
  return Finish(c, "Drafting");
}

std::shared_ptr<engine::Texture> MakeDraftPowerIcon() {
  Canvas c(kIcon, kIcon);
  const Polygon bolt{{{74, 6}, {26, 72}, {58, 72}, {46, 122}, {102, 50}, {68, 50}, {86, 6}}};
  // The glow has to come first; painted later, it would tint the bolt.
  Fill(c, MakeGrow(bolt, 10.0f), WithAlpha(Hex(0xff9c1a), 0.4f), 1.0f, 10.0f);
  FillWithOutline(c, bolt, LinearGradient{{60, 6}, {60, 122}, Hex(0xfff27a), Hex(0xffb300)}, kRim, 3.5f);
  return Finish(c, "DraftPower");
}

std::shared_ptr<engine::Texture> MakeEngineWarningIcon() {
  Canvas c(kIcon, kIcon);
  const Color body = Hex(0xff6a1a);
  // The parts are joined before outlining so that the rim follows only the outer silhouette.
  // Outlining them one by one would draw dark seams where they overlap.
  const auto engine = MakeUnion(MakeUnion(RoundRect{{24, 44, 100, 100}, 8}, RoundRect{{38, 30, 86, 48}, 4}),
                                MakeUnion(RoundRect{{8, 56, 28, 90}, 4}, RoundRect{{96, 50, 120, 72}, 5}));
  FillWithOutline(c, engine, LinearGradient{{0, 30}, {0, 100}, Shade(body, 1.25f), Shade(body, 0.8f)}, kRim, 3.5f,
                  4.0f);
  Fill(c, RoundRect{{54, 20, 70, 32}, 3}, kRim);
  const TextShape mark = TextShape::Centered("!", {64.0f, 72.0f}, 5.0f, 4.0f, 0.3f);
  Fill(c, mark, kRim);
  return Finish(c, "EngineWarning");
}

std::shared_ptr<engine::Texture> MakeFuelWarningIcon() {
  Canvas c(kIcon, kIcon);
  const Color body = Hex(0xff6a1a);
  const auto pump = MakeUnion(RoundRect{{22, 14, 78, 118}, 9}, RoundRect{{14, 108, 86, 122}, 4});
  FillWithOutline(c, pump, LinearGradient{{0, 14}, {0, 118}, Shade(body, 1.25f), Shade(body, 0.8f)}, kRim, 3.5f, 4.0f);
  Fill(c, RoundRect{{32, 26, 68, 54}, 5}, Hex(0xfff2d6));
  // The hose over to the nozzle hanging at the side.
  Fill(c, MakeGrow(Polyline{{{78, 40}, {100, 46}, {104, 90}, {92, 100}}, 4.0f, false}, 3.0f), kRim);
  Fill(c, Polyline{{{78, 40}, {100, 46}, {104, 90}, {92, 100}}, 4.0f, false}, Hex(0x2a2c30));
  // Painted after the hose, so the nozzle covers the bend at (100, 46) and the two look connected.
  Fill(c, MakeGrow(RoundRect{{96, 20, 112, 50}, 4}, 3.0f), kRim);
  Fill(c, RoundRect{{96, 20, 112, 50}, 4}, Hex(0x2a2c30));
  return Finish(c, "FuelWarning");
}

std::shared_ptr<engine::Texture> MakeHandHint() {
  Canvas c(kIcon, kIcon);
  // One long capsule is the pointing finger, three short ones are the folded fingers and the
  // slanted one is the thumb. The fingertip lies at 14 - 10 = y 4, where the gradient begins. A
  // single union keeps the rim off the inner joints.
  const auto hand =
      MakeUnion(MakeUnion(RoundRect{{38, 62, 96, 118}, 16}, Capsule{{54, 66}, {54, 14}, 10.0f}),
                MakeUnion(MakeUnion(Capsule{{70, 70}, {70, 56}, 9.0f}, Capsule{{84, 72}, {84, 60}, 8.5f}),
                          MakeUnion(Capsule{{96, 78}, {96, 66}, 7.5f}, Capsule{{42, 90}, {26, 70}, 9.0f})));
  FillWithOutline(c, hand, VerticalGradient({0, 4, 0, 118}, Hex(0xffffff), Hex(0xdfe5ee)), kRim, 3.5f, 4.0f);
  return Finish(c, "HandHint");
}

std::shared_ptr<engine::Texture> MakeMessageIcon(int icon) {
  const int k = std::clamp(icon, 0, 3);
  Canvas c(kIcon, kIcon);
  switch (k) {
    case 0: {
      // The chequered flag on its pole.
      Fill(c, MakeGrow(Capsule{{22, 10}, {22, 120}, 4.0f}, 2.5f), kRim);
      Fill(c, Capsule{{22, 10}, {22, 120}, 4.0f}, Hex(0xc9ced6));
      const Polygon flag{{{26, 14}, {66, 8}, {116, 18}, {116, 74}, {66, 64}, {26, 70}}};
      Fill(c, MakeGrow(flag, 3.0f), kRim);
      Fill(c, flag, Color::White());
      for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 4; ++j) {
          // Only squares with an even i + j are painted dark; the others show the white flag
          // beneath.
          if ((i + j) % 2 != 0) continue;
          const float x0 = 26.0f + 15.0f * static_cast<float>(i), y0 = 10.0f + 15.0f * static_cast<float>(j);
          // Clipping each square to the flag keeps the pattern inside its wavy edges. Six columns
          // of 15 pixels run from x = 26 to 116, the flag's full width.
          Fill(c, MakeIntersection(RoundRect{{x0, y0, x0 + 15.0f, y0 + 15.0f}, 0.0f}, flag), Hex(0x15171c));
        }
      }
      break;
    }
    case 1: {
      // A wrench: the pit crew at work.
      const Vec2 head(40.0f, 40.0f);
      // The circle and the corner square are cut away from the head to open the jaw towards the
      // upper left. Cutting before outlining lets the rim follow the jaw as well.
      const auto wrench = MakeDifference(MakeUnion(Capsule{{46, 46}, {104, 104}, 11.0f}, Circle{head, 26.0f}),
                                         MakeUnion(Circle{{28.0f, 28.0f}, 14.0f}, RoundRect{{4, 4, 30, 30}, 0}));
      FillWithOutline(c, wrench, LinearGradient{{20, 20}, {110, 110}, Hex(0xe9edf2), Hex(0x9aa3ae)}, kRim, 3.5f, 4.0f);
      break;
    }
    case 2:
      DrawTyre(c, kCentre, 56.0f, Hex(0xf7c600));
      break;
    // After the clamp only 3 can arrive here.
    default: {
      const Polygon triangle{{{64, 10}, {122, 114}, {6, 114}}};
      Fill(c, MakeGrow(triangle, 7.0f), WithAlpha(Color::Black(), 0.4f), 1.0f, 4.0f);
      Fill(c, MakeGrow(triangle, 5.0f), kRim);
      Fill(c, triangle, VerticalGradient({0, 10, 0, 114}, Hex(0xffe14d), Hex(0xffb300)));
      Fill(c, TextShape::Centered("!", {64.0f, 76.0f}, 9.0f, 6.0f, 0.3f), kRim);
      break;
    }
  }
  return Finish(c, "Message_" + std::to_string(k));
}

std::shared_ptr<engine::Texture> MakePitGauge(int percent) {
  // A hundred and one of these are made for one gauge, so they are smaller than the icons.
  constexpr int kSize = 96;
  const int p = std::clamp(percent, 0, 100);
  Canvas c(kSize, kSize);
  const Vec2 o(48.0f, 48.0f);
  Fill(c, Circle{o, 46.0f}, WithAlpha(Hex(0x0d1118), 0.85f));
  Fill(c, MakeOutline(Circle{o, 38.0f}, 10.0f), Hex(0x2a313d));
  // At 0 the arc would start and end at the same angle, so only the empty track is drawn.
  if (p > 0) {
    // The arc starts at the top, under the white tick, and fills clockwise: 25 percent ends at
    // angle 0, on the right, and 100 completes the circle. Its colour moves from amber to green
    // with the same fraction.
    const float start = -kPi * 0.5f;
    const float end = start + 2.0f * kPi * static_cast<float>(p) / 100.0f;
    const Color fill = Mix(Hex(0xffb020), Hex(0x35d05a), static_cast<float>(p) / 100.0f);
    Fill(c, Sector{o, 33.5f, 42.5f, start, end}, fill);
  }
  Fill(c, MakeOutline(Circle{o, 46.0f}, 2.0f), Hex(0x8d97a8));
  Fill(c, Capsule{{48.0f, 3.0f}, {48.0f, 9.0f}, 1.5f}, Color::White());
  return Finish(c, "PitGauge_" + std::to_string(p));
}

std::shared_ptr<engine::Texture> MakeStartLight(StartLight light) {
  Canvas c(kIcon, kIcon);
  const Box housing{4.0f, 4.0f, 124.0f, 124.0f};
  Fill(c, RoundRect{housing, 22.0f}, VerticalGradient(housing, Hex(0x2a2d33), Hex(0x0e0f12)));
  Fill(c, MakeOutline(RoundRect{housing, 22.0f}, 3.0f), Hex(0x4a4f58));
  // The unlit colours and name are the starting values, so Off needs no branch of its own.
  Color lit = Hex(0x2b1a1a), core = Hex(0x3a2222);
  const char* name = "StartLightOff";
  if (light == StartLight::Red) {
    lit = Hex(0xd0140f);
    core = Hex(0xff8a70);
    name = "StartLightRed";
  } else if (light == StartLight::Green) {
    lit = Hex(0x14b832);
    core = Hex(0xa6ffb0);
    name = "StartLightGreen";
  }
  // The halo exists only for a lit lamp and goes beneath the lens, so that just its outer part
  // shows around it.
  if (light != StartLight::Off) Fill(c, Circle{kCentre, 54.0f}, WithAlpha(lit, 0.55f), 1.0f, 10.0f);
  Fill(c, Circle{kCentre, 44.0f}, RadialGradient{{58.0f, 56.0f}, 50.0f, core, Shade(lit, 0.8f)});
  Fill(c, Ellipse{{52.0f, 44.0f}, {16.0f, 10.0f}}, WithAlpha(Color::White(), light == StartLight::Off ? 0.08f : 0.35f),
       1.0f, 4.0f);
  Fill(c, MakeOutline(Circle{kCentre, 44.0f}, 3.0f), Hex(0x07080a));
  return Finish(c, name);
}

std::shared_ptr<engine::Texture> MakeSeasonMapIcon(bool raced) {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  const Vec2 o(32.0f, 32.0f);
  if (raced) {
    FillWithOutline(c, Circle{o, 26.0f}, RadialGradient{{28, 26}, 30.0f, Hex(0x6ee87f), Hex(0x1f9e3a)}, kRim, 3.0f,
                    3.0f);
    Fill(c, Polyline{{{19, 33}, {28, 42}, {45, 23}}, 4.0f, false}, Color::White());
  } else {
    FillWithOutline(c, Circle{o, 26.0f}, RadialGradient{{28, 26}, 30.0f, Hex(0xffffff), Hex(0xc9d0db)}, kRim, 3.0f,
                    3.0f);
    Fill(c, Circle{o, 9.0f}, Hex(0xe23a2a));
  }
  // The two states have different names, so their textures can be told apart.
  return Finish(c, raced ? "SeasonMapIconDone" : "SeasonMapIcon");
}

}  // namespace assets
