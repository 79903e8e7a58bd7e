/*
 * Draws the car pictures: liveries, wheel, glass, ground shadow and menu icons. Each public
 * function sets up a canvas, fills shapes from back to front, so that later fills cover earlier
 * ones, and returns the result as a named texture. For a livery, a LiveryDesign is filled in first
 * and PaintLivery passes it to the painters of the sides, the top and the ends, which place their
 * shapes in car space and convert them to pixels through the livery mapping. The icons skip that
 * mapping and trace the same CarProfile curves in side view, so a change of shape reaches both.
 */
#include "assets/CarTextures.hpp"

#include <array>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "assets/CarShape.hpp"
#include "assets/PixelFont.hpp"
#include "assets/RaceNumber.hpp"
#include "assets/Raster.hpp"

namespace assets {
namespace {

// Bright accents: every body colour of the car store is dark, so these always stand out.
constexpr std::array<Color, 8> kAccents = {Hex(0xffffff), Hex(0xf2b200), Hex(0xff6a13), Hex(0xff5a5a),
                                           Hex(0x1cb8e8), Hex(0x8fd400), Hex(0xc9cdd3), Hex(0xffd800)};
// Made-up sponsors of the championship.
constexpr std::array<std::string_view, 6> kSponsorWords = {"CORVANTA", "VELOX",  "NORTE",
                                                           "BRAVIO",   "ALTURO", "PISTAMAX"};
// Indexed by class, so the order must match the rows of the profile table.
constexpr std::array<Color, 3> kClassColors = {Hex(0xd62828), Hex(0x1f6fd1), Hex(0xf5a300)};
const Color kOutline = Hex(0x101014);
constexpr float kSampleStep = 0.2f;  // units between the points of a stripe that follows the body

// The choices that set one livery apart from another; positions come from the CarProfile instead.
// The variant picks the side pattern, the stripes on top and the shape of the number plate. The
// two words are views that own no text, so they must point at something that outlives the design,
// as the string literals used here do, while the number is built at run time and is therefore an
// owned string.
struct LiveryDesign {
  int variant;
  Color accent;
  Color second;
  std::string number;  // empty: a star instead
  std::string_view hood_word;
  std::string_view quarter_word;
};

// The sign of s picks the side: negative is the car's left, positive its right. Pixel x runs
// opposite ways on the two sides, which is why callers sort two converted corners with min and max
// before they build a Box.
Vec2 SidePx(float s, float z, float y) {
  return (s < 0.0f ? LiveryLeftUV(z, y) : LiveryRightUV(z, y)) * static_cast<float>(kLiverySize);
}
Vec2 TopPx(float z, float x) { return LiveryTopUV(z, x) * static_cast<float>(kLiverySize); }
Vec2 FrontPx(float x, float y) { return LiveryFrontUV(x, y) * static_cast<float>(kLiverySize); }
Vec2 RearPx(float x, float y) { return LiveryRearUV(x, y) * static_cast<float>(kLiverySize); }
// 144 rows cover 1.37 units, about 105 pixels per unit. Lengthwise it is 512 / 5 = 102.4, so a box
// sized in units needs both scales to keep its proportions on the car.
float PxPerUnitSide() {
  return static_cast<float>(kLiveryRightRow - kLiveryLeftRow) / (kLiverySideYMax - kLiverySideYMin);
}
float PxPerUnitZ() { return static_cast<float>(kLiverySize) / (kLiveryZMax - kLiveryZMin); }

// A band along the side between two heights given as functions of z, on both sides.
template <class Low, class High>
void SideBand(Canvas& c, float z_from, float z_to, Low low, High high, const Color& color) {
  for (float s : {-1.0f, 1.0f}) {
    Polygon band;
    // Rounding down and adding one keeps the spacing at or below kSampleStep: a 4.75 long car
    // gives 23.75, hence 24 steps of about 0.198. At least two steps are used, however short the
    // band.
    const int steps = std::max(2, static_cast<int>((z_to - z_from) / kSampleStep) + 1);
    for (int i = 0; i <= steps; ++i) {
      const float z = z_from + (z_to - z_from) * static_cast<float>(i) / static_cast<float>(steps);
      band.points.push_back(SidePx(s, z, high(z)));
    }
    // Walks back along the lower edge, so the points form one closed loop. Going forwards again
    // would make the outline cross itself.
    for (int i = steps; i >= 0; --i) {
      const float z = z_from + (z_to - z_from) * static_cast<float>(i) / static_cast<float>(steps);
      band.points.push_back(SidePx(s, z, low(z)));
    }
    Fill(c, band, color);
  }
}

// A polygon given in side coordinates (z, y), painted on both sides.
void SidePolygon(Canvas& c, const std::vector<Vec2>& zy, const Color& color) {
  // Corners may lie outside the car or the picture's range, because the mapping clamps them to the
  // region's edge. The patterns use this to run off the ends and the bottom without a gap.
  for (float s : {-1.0f, 1.0f}) {
    Polygon poly;
    for (const Vec2& q : zy) poly.points.push_back(SidePx(s, q.x, q.y));
    Fill(c, poly, color);
  }
}

// Three layers: a dark disc, a white disc that leaves 14% of the radius as a rim, and the star,
// kept smaller so that white shows around its points.
void StarBadge(Canvas& c, Vec2 centre, float radius, const Color& star) {
  Fill(c, Circle{centre, radius}, kOutline);
  Fill(c, Circle{centre, radius * 0.86f}, Color::White());
  Fill(c, Polygon{StarPoints(centre, radius * 0.7f, 0.45f, 5)}, star);
}

// The race number on a white plate (or the class star on the default livery): a rounded
// rectangle on even designs, a roundel on odd ones.
void NumberOrStar(Canvas& c, const LiveryDesign& d, const Box& box, float outline_px) {
  if (d.number.empty()) {
    // The plate is white and so may the accent be: the star takes the second colour.
    StarBadge(c, box.center(), std::min(box.width(), box.height()) * 0.5f, d.second);
    return;
  }
  if (d.variant % 2 == 0) {
    // The corner radius grows by the same amount as the box, which keeps the dark rim equally wide
    // round the corners.
    Fill(c, RoundRect{box.Expanded(outline_px), box.height() * 0.18f + outline_px}, kOutline);
    Fill(c, RoundRect{box, box.height() * 0.18f}, Color::White());
  } else {
    Fill(c, Ellipse{box.center(), {box.width() * 0.5f + outline_px, box.height() * 0.5f + outline_px}}, kOutline);
    Fill(c, Ellipse{box.center(), {box.width() * 0.5f, box.height() * 0.5f}}, Color::White());
  }
  // An ellipse cuts the corners off its box, so digits on a roundel need the larger margin. For
  // the door box, about 76 by 48 pixels, the inset is 6.8 on a plate and 9.7 on a roundel.
  const float inset = std::min(box.width(), box.height()) * (d.variant % 2 == 0 ? 0.14f : 0.2f);
  Fill(c, RaceNumberShape(d.number, box.Expanded(-inset)), kOutline);
}

// The pattern goes down first, then the stickers, the sponsor, the number and the lights, so the
// pattern never hides a number. Heights are mostly taken from the belt or the wheel arch, which
// lets one design fit all three profiles.
void PaintSides(Canvas& c, const CarProfile& p, const LiveryDesign& d) {
  const float front = p.front(), rear = p.rear();
  // Makes a height function lying a fixed distance under the belt. The distance is captured by
  // value because the parameter is gone by the time SideBand calls the inner function; the profile
  // outlives both and can be held by reference.
  auto belt_minus = [&p](float by) { return [&p, by](float z) { return p.Belt(z) - by; }; };
  switch (d.variant) {
    case 0:  // a belt-line stripe from nose to tail with a pinstripe under it
      SideBand(c, rear, front, belt_minus(0.17f), belt_minus(0.09f), d.accent);
      SideBand(c, rear, front, belt_minus(0.225f), belt_minus(0.195f), d.second);
      break;
    case 1: {  // a swoosh rising from the front bumper to the tail
      // t runs from 0 at the nose to 1 at the tail, so the band climbs and widens: 0.30 to 0.44 in
      // front, 0.64 to 0.84 behind. The cap under the belt matters on the low class 2, whose tail
      // belt of 0.81 holds the upper edge at 0.79.
      auto low = [&](float z) {
        const float t = (front - z) / p.length;
        return std::min(0.30f + 0.34f * t, p.Belt(z) - 0.08f);
      };
      auto high = [&](float z) {
        const float t = (front - z) / p.length;
        return std::min(0.44f + 0.40f * t, p.Belt(z) - 0.02f);
      };
      SideBand(c, rear, front, low, high, d.accent);
      // Built on the swoosh's capped edge, so the line follows it at a gap of 0.03. Where the belt
      // leaves no room it is squeezed: at class 2's tail it runs from 0.80 to 0.81 instead of
      // being 0.03 thick.
      auto line_low = [&](float z) { return std::min(high(z) + 0.03f, p.Belt(z) - 0.01f); };
      auto line_high = [&](float z) { return std::min(high(z) + 0.06f, p.Belt(z)); };
      SideBand(c, rear, front, line_low, line_high, d.second);
      break;
    }
    case 2:  // a lower block with a slanted front edge
      SidePolygon(c,
                  {{front + 0.1f, 0.0f},
                   {front + 0.1f, 0.36f},
                   {0.55f, 0.36f},
                   {0.15f, 0.46f},
                   {rear - 0.1f, 0.46f},
                   {rear - 0.1f, 0.0f}},
                  d.accent);
      // A stripe 0.03 thick that repeats the block's bend 0.04 above its top edge, 0.40 in front
      // and 0.50 behind. Moving the block's corners means moving these too.
      SidePolygon(c,
                  {{0.55f, 0.40f},
                   {0.15f, 0.50f},
                   {rear - 0.1f, 0.50f},
                   {rear - 0.1f, 0.53f},
                   {0.15f, 0.53f},
                   {0.55f, 0.43f},
                   {front + 0.1f, 0.43f},
                   {front + 0.1f, 0.40f}},
                  d.second);
      break;
    default:  // the rear half in the accent with chevrons at its slanted edge
      // The 1.6 is above the picture's range of 1.45, so those corners land on the region's top
      // row. The edge slants from z = -0.25 there to 0.35 at the bottom.
      SidePolygon(c, {{-0.25f, 1.6f}, {rear - 0.1f, 1.6f}, {rear - 0.1f, 0.0f}, {0.35f, 0.0f}}, d.accent);
      for (int k = 0; k < 2; ++k) {
        // Shifts the accent's slanted edge forward by 0.14 and then 0.30. With stripes 0.07 wide,
        // this leaves 0.14 of body before the first and 0.09 between the two.
        const float o = 0.14f + 0.16f * static_cast<float>(k);
        SidePolygon(c, {{-0.25f + o, 1.6f}, {-0.25f + o + 0.07f, 1.6f}, {0.35f + o + 0.07f, 0.0f}, {0.35f + o, 0.0f}},
                    d.second);
      }
      break;
  }

  // Contingency stickers behind the front wheel.
  const float arch_front = p.axle_z - p.wheel_radius - p.arch_clearance;
  for (float s : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 2; ++j) {
        // Columns are 0.13 apart and 0.11 wide, rows 0.075 apart and 0.06 high, so a gap of about
        // two pixels separates the stickers in both directions.
        const float z1 = arch_front - 0.06f - 0.13f * static_cast<float>(i);
        const float y0 = 0.30f + 0.075f * static_cast<float>(j);
        const Vec2 a = SidePx(s, z1, y0 + 0.06f), b = SidePx(s, z1 - 0.11f, y0);
        const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        const Color sticker = (i + j) % 2 == 0 ? Color::White() : Hex(0xffd800);
        Fill(c, RoundRect{box, 1.0f}, sticker);
        Fill(c, RoundRect{box.Expanded(-1.2f), 0.5f}, (i + j) % 3 == 0 ? Hex(0x1b3f8f) : Hex(0xc62020));
      }
    }
  }

  // The sponsor over the rear wheel and the race number on the door.
  const float quarter_z = -p.axle_z;
  // Halfway between the windshield base and the middle pillar, a little towards the back; -0.05
  // for STANDARD. DrawCarSide finds its badge position with the same expression, so the icon's
  // star matches the door of the model.
  const float door_z = (p.windshield_base + p.MiddlePillar()) * 0.5f - 0.05f;
  const float door_y = (p.Sill(door_z) + p.Belt(door_z)) * 0.5f + 0.02f;
  // Top of the wheel arch before Sill limits it: 0.73 for STANDARD. The sponsor gets what remains
  // up to the belt, there 0.75 to 0.83, a strip about 8 pixels high and 113 wide.
  const float arch_top = p.wheel_radius * 2.0f + p.arch_clearance;
  for (float s : {-1.0f, 1.0f}) {
    const Vec2 qa = SidePx(s, quarter_z + 0.55f, p.Belt(quarter_z) - 0.03f);
    const Vec2 qb = SidePx(s, quarter_z - 0.55f, arch_top + 0.02f);
    const Box quarter{std::min(qa.x, qb.x), std::min(qa.y, qb.y), std::max(qa.x, qb.x), std::max(qa.y, qb.y)};
    const TextShape word = TextShape::Fitted(d.quarter_word, quarter, 1.1f, 0.0f);
    FillWithOutline(c, word, Solid{Color::White()}, kOutline, 1.0f);

    const Vec2 centre = SidePx(s, door_z, door_y);
    const float h = 0.46f * PxPerUnitSide(), w = 0.74f * PxPerUnitZ();
    const Box box{centre.x - w * 0.5f, centre.y - h * 0.5f, centre.x + w * 0.5f, centre.y + h * 0.5f};
    NumberOrStar(c, d, box, 2.0f);

    // Headlight and tail-light stickers where the nose and tail wrap round.
    const Vec2 la = SidePx(s, p.front() - 0.02f, p.Belt(p.front() - 0.1f) - 0.05f);
    const Vec2 lb = SidePx(s, p.front() - 0.26f, p.Belt(p.front() - 0.1f) - 0.13f);
    Fill(c, RoundRect{{std::min(la.x, lb.x), std::min(la.y, lb.y), std::max(la.x, lb.x), std::max(la.y, lb.y)}, 3.0f},
         Hex(0xfff4c8));
    const Vec2 ta = SidePx(s, p.rear() + 0.02f, p.Belt(p.rear() + 0.1f) - 0.04f);
    const Vec2 tb = SidePx(s, p.rear() + 0.2f, p.Belt(p.rear() + 0.1f) - 0.13f);
    Fill(c, RoundRect{{std::min(ta.x, tb.x), std::min(ta.y, tb.y), std::max(ta.x, tb.x), std::max(ta.y, tb.y)}, 2.0f},
         Hex(0xd01818));
  }
}

void PaintTop(Canvas& c, const CarProfile& p, const LiveryDesign& d) {
  // Accepts its ends in either order, since the top region has the front at the left and the car's
  // right side at the top, which reverses both axes.
  auto rect_zx = [](float z0, float z1, float x0, float x1) {
    const Vec2 a = TopPx(z0, x0), b = TopPx(z1, x1);
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  };
  // Stripes come before the hood panel and the roof plate, which then cover them in the middle of
  // the car. The extra 0.1 at both ends carries them past the nose and tail.
  if (d.variant == 2) {
    for (float x : {-0.2f, 0.2f})
      Fill(c, RoundRect{rect_zx(p.front() + 0.1f, p.rear() - 0.1f, x - 0.07f, x + 0.07f), 0.0f}, d.second);
  }
  if (d.variant == 0) {
    Fill(c, RoundRect{rect_zx(p.front() + 0.1f, p.rear() - 0.1f, -0.04f, 0.04f), 0.0f}, d.accent);
  }
  // Hood sponsor, read from the car's left like everything on the top.
  const float hood_mid = (p.windshield_base + p.front()) * 0.5f + 0.05f;
  // 1.44 long and 0.6 wide, or about 147 by 50 pixels. Three nested boxes make the panel: dark
  // rim, accent field, then the word with a margin inside.
  const Box hood = rect_zx(hood_mid + 0.72f, hood_mid - 0.72f, -0.3f, 0.3f);
  Fill(c, RoundRect{hood.Expanded(3.0f), 5.0f}, kOutline);
  Fill(c, RoundRect{hood.Expanded(1.0f), 4.0f}, d.accent);
  Fill(c, TextShape::Fitted(d.hood_word, hood.Expanded(-3.0f), 1.0f, 0.0f), Contrasting(d.accent));
  // Roof number, big enough to read from the chase camera and the TV view above.
  const float roof_mid = (p.windshield_top + p.rear_window_top) * 0.5f;
  // 0.6 long and 0.84 wide. The length just fills class 2's roof, which runs from -0.35 to -0.95,
  // so a longer plate would spill onto the windows there.
  const Box roof = rect_zx(roof_mid + 0.3f, roof_mid - 0.3f, -0.42f, 0.42f);
  NumberOrStar(c, d, roof, 2.0f);
  // A stripe across the deck ahead of the spoiler.
  Fill(c, RoundRect{rect_zx(p.rear() + 0.32f, p.rear() + 0.22f, -0.8f, 0.8f), 0.0f}, d.accent);
}

void PaintEnds(Canvas& c, const CarProfile& p, const LiveryDesign& d) {
  const float nose_y = p.Belt(p.front()) - 0.08f;
  for (float s : {-1.0f, 1.0f}) {
    // Headlights are stickers at the nose corners, tail lights a red band at the back.
    const Vec2 a = FrontPx(s * 0.26f, nose_y + 0.05f), b = FrontPx(s * 0.5f, nose_y - 0.06f);
    const Box light{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    Fill(c, RoundRect{light.Expanded(1.0f), 2.0f}, kOutline);
    Fill(c, RoundRect{light, 2.0f}, Hex(0xfff4c8));
    // Belt already includes the rounding at the tail, so for STANDARD this is 0.92 - 0.05 - 0.06 =
    // 0.81.
    const float tail_y = p.Belt(p.rear()) - 0.06f;
    const Vec2 ta = RearPx(s * 0.18f, tail_y + 0.05f), tb = RearPx(s * 0.62f, tail_y - 0.07f);
    const Box tail{std::min(ta.x, tb.x), std::min(ta.y, tb.y), std::max(ta.x, tb.x), std::max(ta.y, tb.y)};
    Fill(c, RoundRect{tail.Expanded(1.0f), 2.0f}, kOutline);
    Fill(c, RoundRect{tail, 2.0f}, Hex(0xd01818));
  }
  // Measured from the raised underside at the nose, 0.17 + 0.10 = 0.27 for STANDARD, so the
  // opening spans 0.32 to 0.47. The accent strip below it starts on that edge and is under one
  // pixel high.
  const Vec2 ga = FrontPx(-0.22f, p.Sill(p.front()) + 0.2f), gb = FrontPx(0.22f, p.Sill(p.front()) + 0.05f);
  const Box grille{std::min(ga.x, gb.x), std::min(ga.y, gb.y), std::max(ga.x, gb.x), std::max(ga.y, gb.y)};
  Fill(c, RoundRect{grille, 2.0f}, Hex(0x151517));
  const Vec2 ba = FrontPx(-0.8f, p.Sill(p.front()) + 0.03f), bb = FrontPx(0.8f, p.Sill(p.front()));
  Fill(c, RoundRect{{std::min(ba.x, bb.x), std::min(ba.y, bb.y), std::max(ba.x, bb.x), std::max(ba.y, bb.y)}, 0.0f},
       d.accent);
}

// Each painter works in its own rows of the picture, while inside a painter the order of the fills
// decides what shows.
std::shared_ptr<engine::Texture> PaintLivery(int car_class, const LiveryDesign& d, std::string name) {
  const CarProfile& p = ProfileForClass(car_class);
  Canvas c(kLiverySize, kLiverySize);
  PaintSides(c, p, d);
  PaintTop(c, p, d);
  PaintEnds(c, p, d);
  return c.ToTexture(std::move(name));
}

}  // namespace

// The empty number selects the class star. Clamping the class first keeps the design, the name and
// the shape in step: 5 becomes 2 here, whereas ProfileForClass alone would fall back to 0.
std::shared_ptr<engine::Texture> MakeDefaultLivery(int car_class) {
  constexpr std::array<int, 3> kVariant = {0, 1, 3};
  const int c = std::clamp(car_class, 0, 2);
  const LiveryDesign d{kVariant[static_cast<std::size_t>(c)], Color::White(), Hex(0xf2b200), "", "CORVANTA", "NORTE"};
  return PaintLivery(c, d, "TexturaCoche_" + std::to_string(c));
}

std::shared_ptr<engine::Texture> MakeTeamLivery(int car_class, int team) {
  const int c = std::clamp(car_class, 0, 2);
  const int t = std::max(team, 0);
  const auto n = kAccents.size();
  // 3 and 5 share no factor with the eight accents, so successive teams go through all of them
  // before a colour returns. Changing the number of accents can break that.
  const std::size_t first = static_cast<std::size_t>(t * 3 + c) % n;
  std::size_t second = static_cast<std::size_t>(t * 5 + 3) % n;
  // Keeps the two colours different. Class 1, team 3 needs it: 3 * 3 + 1 and 5 * 3 + 3 both leave
  // 2, so the second becomes 3.
  if (second == first) second = (second + 1) % n;
  // The class shifts the pattern, so one team looks different in each class. Numbers start at 1
  // for team 0, and a negative team counts as 0. The two words are two places apart in a list of
  // six, so a car never carries the same sponsor twice; team 4 gets ALTURO on the hood and
  // CORVANTA at the rear.
  const LiveryDesign d{(t + c) % 4,
                       kAccents[first],
                       kAccents[second],
                       std::to_string(t + 1),
                       kSponsorWords[static_cast<std::size_t>(t) % kSponsorWords.size()],
                       kSponsorWords[static_cast<std::size_t>(t + 2) % kSponsorWords.size()]};
  return PaintLivery(c, d, "Livery" + std::to_string(c) + "_" + std::to_string(t));
}

// Two pictures share one texture: columns 0 to 127 hold the tread and 128 to 255 the face. A wheel
// mesh must pick its half through its texture coordinates, so moving the boundary means changing
// both.
std::shared_ptr<engine::Texture> MakeWheelTexture() {
  constexpr int kW = 256, kH = 128;
  Canvas c(kW, kH, Hex(0x1b1b1d));
  // Left half: a slick tread, a little lighter at the shoulders, with fine wear marks.
  Fill(c, RoundRect{{0, 0, 128, 128}, 0}, LinearGradient{{0, 0}, {128, 0}, Hex(0x2a2a2c), Hex(0x2a2a2c)});
  // Covers the middle of the lighter fill, leaving ten pixels at each edge as the shoulders.
  Fill(c, RoundRect{{10, 0, 118, 128}, 0}, Hex(0x19191b));
  for (int i = 0; i < 24; ++i) {
    const float y = 2.0f + 5.3f * static_cast<float>(i);
    Fill(c,
         Capsule{{20.0f + static_cast<float>((i * 37) % 60), y}, {40.0f + static_cast<float>((i * 37) % 60), y}, 0.6f},
         Hex(0x232325));
  }
  // Right half: the wheel face. Sidewall ring with the tyre maker's yellow marks, then a steel rim
  // with holes that show the wheel turning.
  const Vec2 centre(192.0f, 64.0f);
  // Exactly half the texture's width, so the disc touches the border of the tread half.
  constexpr float kR = 64.0f;
  Fill(c, Circle{centre, kR}, Hex(0x1d1d1f));
  Fill(c, MakeOutline(Circle{centre, kR - 3.0f}, 2.0f), Hex(0x2c2c2e));
  for (int k = 0; k < 4; ++k) {
    const float a = static_cast<float>(k) * std::numbers::pi_v<float> * 0.5f + 0.3f;
    Fill(c, Sector{centre, kR * 0.78f, kR * 0.88f, a, a + 0.7f}, Hex(0xf2c300));
  }
  const float rim = kR * 0.62f;
  Fill(c, Circle{centre, rim}, RadialGradient{centre, rim, Hex(0x8a8d92), Hex(0x55585d)});
  Fill(c, MakeOutline(Circle{centre, rim - 2.0f}, 2.5f), Hex(0xc4c7cc));
  for (int k = 0; k < 5; ++k) {
    const float a = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / 5.0f;
    const Vec2 h = centre + Vec2(std::cos(a), std::sin(a)) * (rim * 0.6f);
    Fill(c, Circle{h, rim * 0.17f}, Hex(0x1a1a1c));
  }
  Fill(c, Circle{centre, rim * 0.26f}, Hex(0xb0b3b8));
  for (int k = 0; k < 5; ++k) {
    // 0.63 is about half the 1.257 between two holes, which sets the small dots midway between
    // them.
    const float a = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / 5.0f + 0.63f;
    Fill(c, Circle{centre + Vec2(std::cos(a), std::sin(a)) * (rim * 0.17f), 1.8f}, Hex(0x2a2a2c));
  }
  return c.ToTexture("WheelTexture");
}

std::shared_ptr<engine::Texture> MakeGlassTexture() {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  const Box all{0, 0, kSize, kSize};
  // The fills stay partly transparent, so that what lies behind the windows can show through.
  Fill(c, RoundRect{all, 0}, VerticalGradient(all, Hex(0x0d141c, 0.92f), Hex(0x3a4a5a, 0.8f)));
  // Two sky reflections slanting across the glass.
  Fill(c, Polygon{{{14, 0}, {26, 0}, {10, 64}, {-2, 64}}}, WithAlpha(Color::White(), 0.18f));
  Fill(c, Polygon{{{34, 0}, {38, 0}, {22, 64}, {18, 64}}}, WithAlpha(Color::White(), 0.12f));
  return c.ToTexture("GlassTexture");
}

std::shared_ptr<engine::Texture> MakeShadowTexture() {
  constexpr int kW = 64, kH = 128;
  Canvas c(kW, kH);
  // The margins of 10 and 12 pixels give the soft edge room to fade before the border; a larger
  // shape would show a hard cut.
  Fill(c, RoundRect{{10, 12, 54, 116}, 18}, WithAlpha(Color::Black(), 0.6f), 1.0f, 16.0f);
  return c.ToTexture("ShadowTexture");
}

namespace {

// The class's car from its right side, facing right, with its lowest point at `ground` (pixels).
void DrawCarSide(Canvas& c, int car_class, Vec2 ground_rear, float scale, const Color& body) {
  // The caller gives the pixel on the ground under the tail and the pixels per unit; everything
  // else follows from the profile.
  const CarProfile& p = ProfileForClass(car_class);
  // Car space to pixels: z counts from the tail so that the car starts at the given point, and y
  // is subtracted because picture rows grow downwards.
  auto px = [&](float z, float y) { return Vec2(ground_rear.x + (z - p.rear()) * scale, ground_rear.y - y * scale); };
  // Soft shadow on the ground.
  Fill(c, Ellipse{px(0.0f, 0.0f), {p.length * 0.5f * scale * 1.02f, scale * 0.09f}}, WithAlpha(Color::Black(), 0.45f),
       1.0f, 6.0f);
  // Forward along Top and back along Sill gives a closed outline of 82 points. The wheel arches
  // come out by themselves, since Sill rises over the axles.
  Polygon shape;
  constexpr int kSteps = 40;
  for (int i = 0; i <= kSteps; ++i) {
    const float z = p.rear() + p.length * static_cast<float>(i) / kSteps;
    shape.points.push_back(px(z, p.Top(z)));
  }
  for (int i = kSteps; i >= 0; --i) {
    const float z = p.rear() + p.length * static_cast<float>(i) / kSteps;
    shape.points.push_back(px(z, p.Sill(z)));
  }
  // Spoiler or wing first, so the body outline sits over its foot.
  if (p.wing_height > 0.0f) {
    const float z = p.rear() + 0.26f, deck = p.Top(z);
    Fill(c, MakeGrow(Capsule{px(z, deck), px(z, deck + p.wing_height), 0.03f * scale}, 2.0f), kOutline);
    Fill(c,
         MakeGrow(
             Capsule{px(z + 0.18f, deck + p.wing_height + 0.03f), px(z - 0.2f, deck + p.wing_height), 0.03f * scale},
             2.0f),
         kOutline);
    Fill(c, Capsule{px(z + 0.18f, deck + p.wing_height + 0.03f), px(z - 0.2f, deck + p.wing_height), 0.03f * scale},
         body);
  } else {
    const float z = p.rear() + 0.07f, deck = p.Top(z);
    Fill(c, MakeGrow(Capsule{px(z, deck), px(z - 0.08f, deck + p.spoiler_height), 0.025f * scale}, 2.0f), kOutline);
  }
  const Box box = shape.bounds();
  Fill(c, MakeGrow(shape, 3.0f), kOutline);
  Fill(c, shape, VerticalGradient(box, Shade(body, 1.35f), Shade(body, 0.7f)));
  // Windows with the middle pillar, and a stripe along the belt line.
  Polygon glass;
  // The same limits as InSideWindow, so the icon's windows span those of the model.
  const float z0 = p.rear_window_top - 0.05f, z1 = p.windshield_base - 0.08f;
  for (int i = 0; i <= 20; ++i) {
    const float z = z0 + (z1 - z0) * static_cast<float>(i) / 20.0f;
    glass.points.push_back(px(z, p.Top(z) - 0.05f));
  }
  for (int i = 20; i >= 0; --i) {
    const float z = z0 + (z1 - z0) * static_cast<float>(i) / 20.0f;
    // The second limit lies 0.01 under the glass's upper edge, so the two edges cannot cross where
    // the cabin is low.
    glass.points.push_back(px(z, std::min(p.Belt(z) + 0.04f, p.Top(z) - 0.06f)));
  }
  Fill(c, glass, VerticalGradient(glass.bounds(), Hex(0x1a2330), Hex(0x5a7088)));
  const float mid = p.MiddlePillar();
  Fill(c, Polygon{{px(mid - 0.06f, p.roof), px(mid + 0.06f, p.roof), px(mid + 0.06f, p.belt), px(mid - 0.06f, p.belt)}},
       Shade(body, 1.1f));
  // The stripe follows the belt line, which stays inside the body but for the rounded ends.
  Polygon stripe;
  // Starting 0.12 in from the tail skips exactly the stretch where Belt rounds over.
  const float z_from = p.rear() + 0.12f, z_to = p.front() - 0.12f;
  for (int i = 0; i <= kSteps; ++i) {
    const float z = z_from + (z_to - z_from) * static_cast<float>(i) / kSteps;
    stripe.points.push_back(px(z, p.Belt(z) - 0.09f));
  }
  for (int i = kSteps; i >= 0; --i) {
    const float z = z_from + (z_to - z_from) * static_cast<float>(i) / kSteps;
    stripe.points.push_back(px(z, p.Belt(z) - 0.17f));
  }
  Fill(c, stripe, Color::White());
  const float door_z = (p.windshield_base + mid) * 0.5f - 0.05f;
  const Vec2 badge = px(door_z, (p.Sill(door_z) + p.Belt(door_z)) * 0.5f);
  StarBadge(c, badge, 0.2f * scale, body);
  // Wheels.
  for (float z : {p.axle_z, -p.axle_z}) {
    const Vec2 w = px(z, p.wheel_radius);
    Fill(c, Circle{w, p.wheel_radius * scale + 1.5f}, kOutline);
    Fill(c, Circle{w, p.wheel_radius * scale - 1.0f}, Hex(0x222225));
    Fill(c, Circle{w, p.wheel_radius * scale * 0.6f},
         RadialGradient{w, p.wheel_radius * scale * 0.6f, Hex(0xd4d7dc), Hex(0x7d8187)});
    Fill(c, Circle{w, p.wheel_radius * scale * 0.18f}, Hex(0x3a3a3e));
  }
}

}  // namespace

std::shared_ptr<engine::Texture> MakeCarMenuIcon(int car_class) {
  const int cls = std::clamp(car_class, 0, 2);
  constexpr int kW = 256, kH = 128;
  Canvas c(kW, kH);
  // One scale for all classes keeps their sizes comparable. The longest profile, 4.80, spans 232
  // of 256 pixels from x = 12 and leaves 12 on the right; STANDARD's 4.60 spans about 222.
  const float scale = 232.0f / 4.8f;
  DrawCarSide(c, cls, {12.0f, 116.0f}, scale, kClassColors[static_cast<std::size_t>(cls)]);
  return c.ToTexture("IconoMenuCoche_" + std::to_string(cls));
}

std::shared_ptr<engine::Texture> MakeGameModeIcon(int car_class) {
  const int cls = std::clamp(car_class, 0, 2);
  constexpr int kW = 256, kH = 192;
  Canvas c(kW, kH);
  const Color body = kClassColors[static_cast<std::size_t>(cls)];
  // Speed streaks behind the car, longer for faster classes.
  for (int i = 0; i < 4; ++i) {
    const float y = 96.0f + 16.0f * static_cast<float>(i);
    // Lengths alternate by 8 pixels and grow by 12 per class: 26 and 34 for class 0, 50 and 58 for
    // class 2. The longer ones reach past the tail at x = 26, so they must be drawn before the
    // car.
    const float len = 26.0f + 12.0f * static_cast<float>(cls) + 8.0f * static_cast<float>(i % 2);
    Fill(c, Capsule{{4.0f, y}, {4.0f + len, y}, 2.5f}, WithAlpha(Shade(body, 1.4f), 0.75f));
  }
  const float scale = 226.0f / 4.8f;
  DrawCarSide(c, cls, {26.0f, 178.0f}, scale, body);
  // One chevron per class rank, top left.
  for (int k = 0; k <= cls; ++k) {
    // A step of 24 is less than the chevron's width of 26, so each point reaches into the notch of
    // the next. Three of them end at x = 92.
    const float x = 18.0f + 24.0f * static_cast<float>(k);
    const Polygon chevron{{{x, 14}, {x + 12, 14}, {x + 26, 32}, {x + 12, 50}, {x, 50}, {x + 14, 32}}};
    FillWithOutline(c, chevron, Solid{Hex(0xffd21f)}, kOutline, 2.0f, 3.0f);
  }
  return c.ToTexture("IconoCoche_" + std::to_string(cls));
}

}  // namespace assets
