/*
 * Paints the pictures for the ground, kerbs, walls, crowd, boards, circuit icons and particles in
 * code. Each public function fills a Canvas and hands it over with ToTexture under a name. Ground
 * pictures start from tiling noise and per-pixel hashes, and some then take marks on top; boards
 * and icons are stacks of shapes, so the order of the Fill calls decides what covers what. Random
 * choices come from fixed seeds. The circuit icon also reads DatosGenerales for its initial, at
 * the moment it is called.
 */
#include "assets/TrackTextures.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Noise.hpp"
#include "assets/PixelFont.hpp"
#include "assets/Raster.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

namespace assets {
namespace {

// The noise fields are indexed as y * kGroundSize + x, so a canvas that reads one must have
// exactly this width and height.
constexpr int kGroundSize = 256;  // pixels, the ground pictures are square
// Starting colour of both board canvases. It survives as the border, which the board mesh also
// uses for its back, edges and posts, so it has to stay visible around the inner panel.
const Color kFrame = Hex(0x2a2a2e);

// Passes whole pixel coordinates, row by row, and overwrites what was there. Shapes therefore have
// to be drawn after it, as the asphalt does with its patches and cracks.
template <class F>
void ForEachPixel(Canvas& c, F color_at) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) c.Set(x, y, color_at(x, y));
}

// Draws `draw(dx, dy)` at the nine wrapped offsets, so marks that cross an edge come back in on
// the other side and the picture still tiles.
template <class F>
void Wrapped(const Canvas& c, F draw) {
  // The shifts are whole canvas sizes. On a 256-pixel canvas a patch from x = 240 to 290 gets a
  // copy from -16 to 34, which supplies the part cut off at the right edge. `draw` runs nine
  // times, so random values must be picked before the call or the copies would not match.
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  for (float dy : {-h, 0.0f, h})
    for (float dx : {-w, 0.0f, w}) draw(dx, dy);
}

// Clamping keeps a brightening factor from pushing a channel past 1. Alpha comes out as 1 whatever
// `base` had, so WithAlpha has to be applied to the result and not to the argument.
Color Scale(const Color& base, float factor) {
  return {std::clamp(base.r * factor, 0.0f, 1.0f), std::clamp(base.g * factor, 0.0f, 1.0f),
          std::clamp(base.b * factor, 0.0f, 1.0f), 1.0f};
}

// Asphalt or concrete: a base tone with soft blotches (`field`, 0..1) and fine aggregate grain.
Color Aggregate(const Color& base, const std::vector<float>& field, int x, int y, std::uint32_t seed, float blotch,
                float grain) {
  // Centring the field on zero lets blotches both lighten and darken: with `blotch` at 0.25 the
  // factor runs from 0.875 to 1.125 before the grain is added.
  const float n = field[static_cast<std::size_t>(y * kGroundSize + x)] - 0.5f;
  // The grain hashes with its own offset seed. Values above 0.94 become light specks and those
  // below 0.06 slightly weaker dark ones, while the pixels between keep the blotch tone alone.
  const float g = Hash01(x, y, seed + 7u);
  float f = 1.0f + n * blotch;
  if (g > 0.94f) f += grain;
  if (g < 0.06f) f -= grain * 0.8f;
  return Scale(base, f);
}

}  // namespace

// One tile holds a red half and a white half. The kerb mesh repeats it every 2 units, so each
// colour block is 1 unit long and a 6-unit kerb shows three pairs.
std::shared_ptr<engine::Texture> MakeKerbTexture() {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  const Color red = Hex(0xd42a2a), white = Hex(0xf0f0ee);
  ForEachPixel(c, [&](int x, int y) {
    // Sampling at the pixel centre keeps the two bevels equal: columns 0 to 8 and 55 to 63 are
    // darkened, nine on each side.
    const float u = (static_cast<float>(x) + 0.5f) / kSize;
    // The bevels either side catch less light; a little grime everywhere.
    const float bevel = (u < 0.14f || u > 0.86f) ? 0.85f : 1.0f;
    // Dividing by 8 makes 64 pixels span 8 noise cells, the same as the period passed in, so the
    // grime joins up at the tile edge. Change the size, divisor and period together.
    const float grime = 1.0f - 0.08f * TileFbm(static_cast<float>(x) / 8.0f, static_cast<float>(y) / 8.0f, 8, 3, 11u);
    return Scale(y < kSize / 2 ? red : white, bevel * grime);
  });
  return c.ToTexture("KerbTexture");
}

std::shared_ptr<engine::Texture> MakeGrassTexture() {
  Canvas c(kGroundSize, kGroundSize);
  const Color base = Hex(0x3d7a2a);
  // Worked out once for the whole tile, then looked up for each pixel.
  const std::vector<float> field = TileFbmField(kGroundSize, 32, 4, 21u);
  ForEachPixel(c, [&](int x, int y) {
    // The stripe below takes x / 64, giving bands 0 to 3 with the even ones lighter. Band 3 is
    // dark and meets the light band 0 of the next tile, so the alternation carries on across the
    // seam.
    const float n = field[static_cast<std::size_t>(y * kGroundSize + x)] - 0.5f;
    // Mowing stripes: two bands per tile.
    const float stripe = ((x / (kGroundSize / 4)) % 2 == 0) ? 1.05f : 0.95f;
    // A single hash picks light and dark blades. The thresholds 0.92 and 0.07 cannot both be met,
    // so no pixel is mixed towards the light green and then darkened as well.
    const float blade = Hash01(x, y, 22u);
    Color col = Scale(base, stripe * (1.0f + n * 0.35f));
    if (blade > 0.92f) col = Mix(col, Hex(0x7fa84a), 0.5f);
    if (blade < 0.07f) col = Scale(col, 0.75f);
    return col;
  });
  return c.ToTexture("GrassTexture");
}

// `variant` raises the wear in three ways at once: a lighter base, stronger blotches and more
// repairs. Out-of-range values are clamped, so 7 gives the same picture and name as 2.
std::shared_ptr<engine::Texture> MakeAsphaltTexture(int variant) {
  const int v = std::clamp(variant, 0, 2);
  constexpr std::array<std::uint32_t, 3> kBase = {0x2a2c2f, 0x37393c, 0x46474a};
  const Color base = Hex(kBase[static_cast<std::size_t>(v)]);
  const std::uint32_t seed = 100u + static_cast<std::uint32_t>(v);
  Canvas c(kGroundSize, kGroundSize);
  const std::vector<float> field = TileFbmField(kGroundSize, 32, 4, seed);
  // Blotch strength is 0.25, 0.35 or 0.45 for variants 0, 1 and 2; the grain stays the same.
  ForEachPixel(c, [&](int x, int y) { return Aggregate(base, field, x, y, seed, 0.25f + 0.1f * v, 0.18f); });
  // One generator serves the patches and then the cracks, so an extra draw in the first loop moves
  // every crack after it. Variant 0 skips both loops; variant 2 gets four patches and six cracks.
  Rng rng(seed);
  // Older surfaces have sealed cracks and repaired patches.
  for (int k = 0; k < v * 2; ++k) {
    const float x0 = rng.Range(0, kGroundSize), y0 = rng.Range(0, kGroundSize);
    const float w = rng.Range(30, 80), h = rng.Range(40, 120);
    // A patch is at most 80 by 120 pixels, well under the tile size, so its wrapped copies cannot
    // overlap each other.
    Wrapped(c, [&](float dx, float dy) {
      Fill(c, RoundRect{{x0 + dx, y0 + dy, x0 + dx + w, y0 + dy + h}, 3.0f}, WithAlpha(Scale(base, 0.8f), 0.6f), 1.0f,
           2.0f);
    });
  }
  for (int k = 0; k < v * 3; ++k) {
    Polyline crack{{}, 0.9f, false};
    Vec2 p(rng.Range(0, kGroundSize), rng.Range(0, kGroundSize));
    // The point is stored before the step, so six points make five segments. Each step goes 8 to
    // 26 pixels down and up to 18 sideways, which makes a crack run mainly along the road, 40 to
    // 130 pixels long.
    for (int s = 0; s < 6; ++s) {
      crack.points.push_back(p);
      p += Vec2(rng.Range(-18, 18), rng.Range(8, 26));
    }
    Wrapped(c, [&](float dx, float dy) {
      // Each copy is moved from the untouched original; shifting `crack` itself would add the nine
      // offsets together.
      Polyline moved = crack;
      for (Vec2& q : moved.points) q += Vec2(dx, dy);
      Fill(c, moved, WithAlpha(Hex(0x161718), 0.6f));
    });
  }
  return c.ToTexture("Asphalt_" + std::to_string(v));
}

namespace {

// Shared by the track and pit dirt, which differ in base colour, seed and `ruts`, the share of
// brightness lost at the middle of a rut.
std::shared_ptr<engine::Texture> Dirt(const Color& base, std::uint32_t seed, float ruts, std::string name) {
  Canvas c(kGroundSize, kGroundSize);
  const std::vector<float> field = TileFbmField(kGroundSize, 64, 5, seed);
  // Ruts worn along the road (v runs along it): darker bands, four across, that wander a little.
  std::vector<float> ruts_by_column(kGroundSize * 2);
  // The table spans two tiles. Its cosine repeats every 64 columns, peaking at 1 on columns 0, 64,
  // 128 and so on, and falling to 0 halfway between.
  for (int i = 0; i < kGroundSize * 2; ++i) {
    const float u = static_cast<float>(i) / kGroundSize;
    ruts_by_column[static_cast<std::size_t>(i)] = 0.5f + 0.5f * std::cos(u * 2.0f * std::numbers::pi_v<float> * 4.0f);
  }
  std::vector<int> wander(kGroundSize);
  // One sideways shift per row, about -5 to 5 pixels, from noise whose period of 8 cells matches
  // 256 / 32, so top and bottom rows meet. Adding kGroundSize keeps the later column index
  // positive.
  for (int y = 0; y < kGroundSize; ++y)
    wander[static_cast<std::size_t>(y)] =
        static_cast<int>((TileNoise(0.0f, static_cast<float>(y) / 32.0f, kGroundSize / 32, seed + 3u) - 0.5f) * 10.0f) +
        kGroundSize;
  ForEachPixel(c, [&](int x, int y) {
    const float broad = field[static_cast<std::size_t>(y * kGroundSize + x)] - 0.5f;
    // The sum can pass the table's end: x = 255 with a shift of 261 gives 516, which wraps to 4.
    // As 512 is a whole number of 64-column waves, the rut pattern does not jump there.
    const float band =
        ruts_by_column[static_cast<std::size_t>((x + wander[static_cast<std::size_t>(y)]) % (kGroundSize * 2))];
    const float g = Hash01(x, y, seed + 9u);
    // Squaring `band` narrows the rut. With `ruts` at 0.18 the middle loses 0.18 of brightness,
    // but a point where `band` is 0.5 loses just 0.045.
    float f = 1.0f + broad * 0.5f - ruts * band * band;
    if (g > 0.96f) f += 0.25f;  // pebbles
    if (g < 0.04f) f -= 0.15f;
    return Scale(base, f);
  });
  return c.ToTexture(std::move(name));
}

}  // namespace

std::shared_ptr<engine::Texture> MakeDirtTexture(int variant) {
  const int v = std::clamp(variant, 0, 1);
  return Dirt(v == 0 ? Hex(0x8e5633) : Hex(0x7a6046), 200u + static_cast<std::uint32_t>(v), 0.18f,
              "Dirt_" + std::to_string(v));
}

std::shared_ptr<engine::Texture> MakePitAsphaltTexture() {
  Canvas c(kGroundSize, kGroundSize);
  const Color base = Hex(0x6b6d70);
  const std::vector<float> field = TileFbmField(kGroundSize, 32, 4, 300u);
  // Joints fall on columns and rows 0, 1, 128 and 129, making four slabs per tile. The far edges
  // carry none, so two neighbouring tiles share one joint of normal width.
  ForEachPixel(c, [&](int x, int y) {
    Color col = Aggregate(base, field, x, y, 300u, 0.18f, 0.12f);
    // Concrete slabs with their joints.
    if (x % 128 < 2 || y % 128 < 2) col = Scale(col, 0.55f);
    return col;
  });
  return c.ToTexture("PitAsphalt");
}

// Weaker ruts than the track's dirt, 0.08 against 0.18.
std::shared_ptr<engine::Texture> MakePitDirtTexture() { return Dirt(Hex(0x9c7a54), 310u, 0.08f, "PitDirt"); }

std::shared_ptr<engine::Texture> MakeConcreteTexture() {
  constexpr int kSize = 128;
  Canvas c(kSize, kSize);
  const Color base = Hex(0xbdbab3);
  ForEachPixel(c, [&](int x, int y) {
    // 128 pixels over 16 gives 8 cells, equal to the period passed. The streak noise further down
    // is stretched instead, 3 pixels per cell across and 40 down, which turns its spots into tall
    // narrow marks.
    const float n = TileFbm(static_cast<float>(x) / 16.0f, static_cast<float>(y) / 16.0f, kSize / 16, 4, 400u) - 0.5f;
    const float g = Hash01(x, y, 401u);
    float f = 1.0f + n * 0.2f;
    if (g < 0.03f) f -= 0.25f;
    // Rain streaks down the wall.
    f -= 0.06f * TileNoise(static_cast<float>(x) / 3.0f, static_cast<float>(y) / 40.0f, kSize / 3, 402u);
    return Scale(base, f);
  });
  return c.ToTexture("ConcreteTexture");
}

std::shared_ptr<engine::Texture> MakeStartLineTexture() {
  constexpr int kSize = 32;
  Canvas c(kSize, kSize);
  // A two by two chequer of 16-pixel squares. Pixel (20, 5) gives 1 + 0, odd, so it is light;
  // repeating the tile continues the pattern in both directions.
  ForEachPixel(c, [](int x, int y) {
    const bool dark = ((x / (kSize / 2)) + (y / (kSize / 2))) % 2 == 0;
    return dark ? Hex(0x141414) : Hex(0xf2f2f2);
  });
  return c.ToTexture("StartLineTexture");
}

std::shared_ptr<engine::Texture> MakeCrowdTexture() {
  constexpr int kW = 256, kH = 128;
  // Must agree with the grandstand mesh, which puts the rows above this on the tier fronts and
  // uses the plain rows below for steps and structure.
  constexpr int kPeopleRows = 102;  // 80 % of the height: the tier front; plain below
  Canvas c(kW, kH, Hex(0xe2e2e2));
  const Box seats{0, 0, kW, kPeopleRows};
  Fill(c, RoundRect{seats, 0.0f}, VerticalGradient(seats, Hex(0x2d3c52), Hex(0x3f5270)));
  constexpr std::array<std::uint32_t, 10> kShirts = {0xe63946, 0xf1faee, 0x457b9d, 0xffb703, 0x2a9d8f,
                                                     0xf4a261, 0x8338ec, 0x1d3557, 0xff006e, 0x90be6d};
  constexpr std::array<std::uint32_t, 5> kSkin = {0xf1c27d, 0xe0ac69, 0xc68642, 0x8d5524, 0xffdbac};
  Rng rng(500u);
  // The picture is squeezed about 3.5 times in height on the stand, so people are drawn tall.
  constexpr int kPeople = 8;
  // Each person has a slot 32 pixels wide and stands somewhere inside it, so the row looks uneven
  // without large gaps: person 2 lands between x = 67.2 and 92.8.
  for (int i = 0; i < kPeople; ++i) {
    const float x = (static_cast<float>(i) + rng.Range(0.1f, 0.9f)) * kW / kPeople;
    // Ten shirts mean indexes 0 to 9, so these picks depend on Int leaving out its upper bound.
    // The skin pick relies on the same.
    const Color shirt = Hex(kShirts[static_cast<std::size_t>(rng.Int(0, 10))]);
    const Color skin = Hex(kSkin[static_cast<std::size_t>(rng.Int(0, 5))]);
    const bool cap = rng.Uniform() < 0.4f, cheering = rng.Uniform() < 0.3f;
    // Drawn even for people without a cap, so each person uses the same number of random values
    // and changing the cap odds leaves everyone else's place and colours alone.
    const Color cap_color = Hex(kShirts[static_cast<std::size_t>(rng.Int(0, 10))]);
    const float lean = rng.Range(-3.0f, 3.0f);
    // Copies are needed to the sides alone, because the crowd repeats along the stand but not up
    // it. Arms go first, then body, head and cap, each covering the join with the one before.
    for (float dx : {-static_cast<float>(kW), 0.0f, static_cast<float>(kW)}) {
      const float cx = x + dx;
      if (cheering) {
        for (float s : {-1.0f, 1.0f})
          Fill(c, Capsule{{cx + s * 9.0f, 62.0f}, {cx + s * 14.0f + lean, 8.0f}, 3.5f}, shirt);
      }
      Fill(c, RoundRect{{cx - 13.0f, 56.0f, cx + 13.0f, static_cast<float>(kPeopleRows) + 4.0f}, 8.0f},
           VerticalGradient({0, 56, 0, kPeopleRows}, shirt, Shade(shirt, 0.7f)));
      Fill(c, Ellipse{{cx + lean, 38.0f}, {8.0f, 20.0f}}, skin);
      if (cap) Fill(c, Ellipse{{cx + lean, 22.0f}, {9.0f, 8.0f}}, cap_color);
    }
  }
  // The edge of the step below.
  Fill(c, RoundRect{{0, static_cast<float>(kPeopleRows), kW, kPeopleRows + 3.0f}, 0.0f}, Hex(0x9a9ca2));
  return c.ToTexture("CrowdTexture");
}

namespace {

// `background` and `background_low` are the top and bottom of the panel's gradient. `logo` selects
// the case in DrawLogo.
struct BoardDesign {
  std::string_view word;
  std::uint32_t background;
  std::uint32_t background_low;
  std::uint32_t ink;
  int logo;  // 0 chevrons, 1 drop, 2 tyre, 3 bolt, 4 flame, 5 gear
};

// A row's position is the board number callers pass. MakeAdBoardTexture clamps to the size of this
// array.
constexpr std::array<BoardDesign, 6> kBoards = {{
    {"CORVANTA", 0x14306b, 0x0a1a3d, 0xffffff, 0},
    {"VELOX OIL", 0x1a1a1a, 0x050505, 0xff7a1a, 1},
    {"NORTE TYRES", 0xffd21f, 0xf0b400, 0x141414, 2},
    {"BRAVIO ENERGY", 0x1e8a3c, 0x0f5a24, 0xffffff, 3},
    {"ALTURO FUEL", 0xc8102e, 0x8a0a1e, 0xffffff, 4},
    {"PISTAMAX PARTS", 0x1aa3d9, 0x0b6e99, 0xffffff, 5},
}};

// `o` is the centre and `r` roughly the half-size, with y growing downwards. Holes are made by
// painting `back` over the ink, so `back` should be close to the panel colour behind the logo.
void DrawLogo(Canvas& c, int logo, Vec2 o, float r, const Color& ink, const Color& back) {
  switch (logo) {
    case 0:
      // Left edges step by 0.6 r. On a board, with o.x = 64 and r = 38, they sit at 29.8, 52.6 and
      // 75.4, and the last tip reaches 109.6, short of the words at 118.
      for (int k = 0; k < 3; ++k) {
        const float x = o.x - r * 0.9f + static_cast<float>(k) * r * 0.6f;
        Fill(c,
             Polygon{{{x, o.y - r},
                      {x + r * 0.35f, o.y - r},
                      {x + r * 0.9f, o.y},
                      {x + r * 0.35f, o.y + r},
                      {x, o.y + r},
                      {x + r * 0.55f, o.y}}},
             k == 1 ? Hex(0xf2b200) : ink);
      }
      break;
    case 1:
      Fill(c,
           MakeUnion(Circle{{o.x, o.y + r * 0.3f}, r * 0.62f},
                     Polygon{{{o.x, o.y - r}, {o.x + r * 0.55f, o.y + r * 0.05f}, {o.x - r * 0.55f, o.y + r * 0.05f}}}),
           ink);
      break;
    case 2:
      Fill(c, Circle{o, r}, ink);
      Fill(c, Circle{o, r * 0.55f}, back);
      // Eight tread cuts, 45 degrees apart, from 0.7 r to 0.95 r, so they stay inside the ring
      // left between the hub at 0.55 r and the edge.
      for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4.0f;
        Fill(c,
             Capsule{o + Vec2(std::cos(a), std::sin(a)) * (r * 0.7f), o + Vec2(std::cos(a), std::sin(a)) * (r * 0.95f),
                     2.0f},
             back);
      }
      break;
    case 3:
      Fill(c,
           Polygon{{{o.x + r * 0.2f, o.y - r},
                    {o.x - r * 0.55f, o.y + r * 0.1f},
                    {o.x - r * 0.05f, o.y + r * 0.1f},
                    {o.x - r * 0.25f, o.y + r},
                    {o.x + r * 0.55f, o.y - r * 0.15f},
                    {o.x + r * 0.05f, o.y - r * 0.15f}}},
           Hex(0xffe14d));
      break;
    case 4:
      // The triangle's base lies inside the circle, and joining them before filling gives one
      // smooth outline.
      Fill(
          c,
          MakeUnion(
              Circle{{o.x, o.y + r * 0.35f}, r * 0.6f},
              Polygon{{{o.x + r * 0.1f, o.y - r}, {o.x + r * 0.6f, o.y + r * 0.3f}, {o.x - r * 0.6f, o.y + r * 0.3f}}}),
          Hex(0xffb703));
      Fill(c, Circle{{o.x, o.y + r * 0.45f}, r * 0.3f}, ink);
      break;
    // Takes the gear and any number without a case of its own.
    default:
      Fill(c, Polygon{StarPoints(o, r, 0.78f, 8)}, ink);
      Fill(c, Circle{o, r * 0.35f}, back);
      break;
  }
}

}  // namespace

std::shared_ptr<engine::Texture> MakeAdBoardTexture(int board) {
  const int b = std::clamp(board, 0, static_cast<int>(kBoards.size()) - 1);
  const BoardDesign& d = kBoards[static_cast<std::size_t>(b)];
  constexpr int kW = kBoardWidth, kH = kBoardHeight;
  constexpr float kBorder = 6.0f;
  Canvas c(kW, kH, kFrame);
  const Box inner{kBorder, kBorder, kW - kBorder, kH - kBorder};
  Fill(c, RoundRect{inner, 4.0f}, VerticalGradient(inner, Hex(d.background), Hex(d.background_low)));
  // A light sheen across the top half.
  Fill(c, RoundRect{{inner.x0, inner.y0, inner.x1, inner.y0 + 30.0f}, 4.0f}, WithAlpha(Color::White(), 0.08f));
  const Color ink = Hex(d.ink);
  DrawLogo(c, d.logo, {64.0f, 64.0f}, 38.0f, ink, Hex(d.background));
  // Starts right of the logo and keeps clear of the border; the word is fitted to this box, so
  // long and short names share one layout.
  const Box words{118.0f, 24.0f, kW - 20.0f, kH - 24.0f};
  const TextShape text = TextShape::Fitted(d.word, words, 1.25f, 0.25f);
  // The grown, half-transparent copy goes down first and shows as a soft dark edge around the
  // letters.
  Fill(c, MakeGrow(text, 2.0f), WithAlpha(Color::Black(), 0.35f), 1.0f, 3.0f);
  Fill(c, text, ink);
  return c.ToTexture("AdBoard_" + std::to_string(b));
}

std::shared_ptr<engine::Texture> MakeNameBoardTexture(std::string_view name) {
  constexpr int kW = kBoardWidth, kH = kBoardHeight;
  constexpr float kBorder = 6.0f;
  Canvas c(kW, kH, kFrame);
  const Box inner{kBorder, kBorder, kW - kBorder, kH - kBorder};
  Fill(c, RoundRect{inner, 4.0f}, VerticalGradient(inner, Hex(0x123a7a), Hex(0x0b2350)));
  Fill(c, RoundRect{{inner.x0, inner.y0, inner.x1, inner.y0 + 30.0f}, 4.0f}, WithAlpha(Color::White(), 0.08f));
  std::string capitals(name);
  // std::toupper accepts only unsigned char values or EOF, so a negative char has to be cast
  // first. The loop works on a copy because the string_view cannot be written to.
  for (char& ch : capitals) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const Box words{24.0f, 26.0f, kW - 24.0f, kH - 26.0f};
  const TextShape text = TextShape::Fitted(capitals, words, 1.25f, 0.25f);
  Fill(c, MakeGrow(text, 2.0f), WithAlpha(Color::Black(), 0.35f), 1.0f, 3.0f);
  Fill(c, text, Hex(0xffffff));
  return c.ToTexture("NameBoard");
}

namespace {

// The circuit's outline as a closed curve in a unit square: ovals of four kinds, stretched
// differently, so every circuit has its own silhouette.
std::vector<Vec2> CircuitOutline(int circuit, Vec2 centre, float size) {
  // Kind changes with each circuit and aspect with each group of four, so 0 to 15 give sixteen
  // different pairs. Circuit 6 has kind 2 and aspect entry 1, which is 0.5.
  const int kind = circuit % 4;
  constexpr std::array<float, 4> kAspect = {0.62f, 0.5f, 0.7f, 0.44f};  // height over width
  const float aspect = kAspect[static_cast<std::size_t>((circuit / 4) % 4)];
  constexpr int kPoints = 64;
  std::vector<Vec2> points;
  points.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
    float x = std::cos(t), y = std::sin(t);
    // A superellipse gives straights and turns; the kinds bend it further.
    const float e = kind == 3 ? 0.35f : 0.6f;
    // An exponent below 1 pushes points out towards the sides of the box: 0.5 to the power 0.6 is
    // about 0.66. The power is taken of the absolute value and the sign put back, as a negative
    // base with a fractional exponent gives NaN.
    x = std::copysign(std::pow(std::abs(x), e), x);
    y = std::copysign(std::pow(std::abs(y), e + 0.25f), y);
    // The bulge is 0.13 at the middle and fades to nothing by |x| = 0.77. Positive y is the lower
    // side of the picture, where the start line goes.
    if (kind == 1 && y > 0.0f) y += 0.13f * std::max(0.0f, 1.0f - std::abs(x) * 1.3f);  // tri-oval's front bulge
    if (kind == 2 && y < 0.0f) y *= 0.55f + 0.45f * std::abs(x);                        // D-shape: a flat back
    points.emplace_back(centre.x + x * size * 0.5f, centre.y + y * size * 0.5f * aspect);
  }
  return points;
}

}  // namespace

std::shared_ptr<engine::Texture> MakeCircuitIcon(int circuit) {
  // The same clamped number picks the outline, the name and the texture name, so the name array
  // needs at least 16 entries.
  const int k = std::clamp(circuit, 0, 15);
  constexpr int kSize = kCircuitIconSize;
  Canvas c(kSize, kSize);
  const Vec2 centre(64.0f, 64.0f);
  Polyline track{CircuitOutline(k, centre, 116.0f), 5.0f, true};
  Fill(c, MakeGrow(track, 2.0f), Hex(0x15171c));
  Fill(c, track, Color::White());
  // The start/finish line on the front straight.
  const Vec2 line = track.points[track.points.size() / 4];
  // The line's point is a quarter of the way round, at the bottom middle of the curve. Four rows
  // of 3.5 pixels each get a dark block, left of centre and then right in turn; the white track
  // showing beside them completes the chequer.
  for (int s = 0; s < 4; ++s) {
    const float y = line.y - 7.0f + 3.5f * static_cast<float>(s);
    Fill(
        c,
        RoundRect{{line.x - 2.5f + (s % 2 == 0 ? 0.0f : 2.5f), y, line.x + (s % 2 == 0 ? 0.0f : 2.5f), y + 3.5f}, 0.0f},
        Hex(0x15171c));
  }
  const std::string& name = DatosGenerales::array_nombres_circuitos[static_cast<std::size_t>(k)];
  // The empty test comes first, so a circuit without a name shows a question mark.
  const char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(name.empty() ? '?' : name[0])));
  // `initial` is a lone char with no terminator, so the view has to be given its length of 1.
  const TextShape letter = TextShape::Centered(std::string_view(&initial, 1), centre, 6.0f, 6.0f, 0.35f);
  Fill(c, MakeGrow(letter, 3.0f), Hex(0x15171c));
  Fill(c, letter, Hex(0xffd21f));
  return c.ToTexture("Circuit_" + std::to_string(k));
}

std::shared_ptr<engine::Texture> MakeSmokeTexture() {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  const Vec2 centre(32.0f, 32.0f);
  // Opacity reaches zero 30 pixels from the centre, before the picture's edge, so no square
  // outline shows on a particle. Squaring it softens the rim: halfway out with n = 0.5, `a` is
  // about 0.51 and the stored alpha about 0.26.
  ForEachPixel(c, [&](int x, int y) {
    const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    const float r = glm::length(p - centre) / 30.0f;
    const float n = TileFbm(static_cast<float>(x) / 10.0f, static_cast<float>(y) / 10.0f, 7, 4, 600u);
    const float a = std::clamp((1.0f - r) * 1.4f, 0.0f, 1.0f) * (0.45f + 0.55f * n);
    return Color(0.82f + 0.1f * n, 0.82f + 0.1f * n, 0.84f + 0.1f * n, a * a);
  });
  return c.ToTexture("Smoke");
}

std::shared_ptr<engine::Texture> MakeDirtSprayTexture() {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  Rng rng(700u);
  for (int i = 0; i < 26; ++i) {
    const float a = rng.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Multiplying two random values crowds the clumps towards the middle. The furthest centre is
    // 24 pixels out and the largest radius 6, so a clump's body reaches at most 30 of the 32
    // pixels available.
    const float d = rng.Range(0.0f, 24.0f) * rng.Uniform();
    const Vec2 p = Vec2(32.0f, 32.0f) + Vec2(std::cos(a), std::sin(a)) * d;
    const Color col = Mix(Hex(0x6e4526), Hex(0xa0714a), rng.Uniform());
    Fill(c, Circle{p, rng.Range(2.0f, 6.0f)}, WithAlpha(col, rng.Range(0.6f, 1.0f)), 1.0f, 1.5f);
  }
  return c.ToTexture("DirtSpray");
}

}  // namespace assets
