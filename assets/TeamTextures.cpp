/*
 * Paints driver portraits, sponsor logos and a set of icons from vector shapes in fixed pixel
 * coordinates, and turns each canvas into a named texture through Finish. Within a picture the
 * order of the calls is the depth order, since later fills cover earlier ones, and y grows
 * downwards. The makers that take an index clamp it first, so an index out of range gives the
 * nearest picture, and the texture's name carries the clamped value. The helper functions draw one
 * motif each and may be shared: the upgrade, component and headquarters icons reuse the same gear,
 * spanner and part pictures.
 */
#include "assets/TeamTextures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "assets/PixelFont.hpp"
#include "assets/Raster.hpp"

namespace assets {

namespace {

constexpr int kIcon = 128;      // pixels, the area and component icons
constexpr int kPortrait = 256;  // pixels, square
constexpr int kLogoW = 256, kLogoH = 160;
constexpr int kSmall = 64;  // level mark, arrow, alert
constexpr float kPi = std::numbers::pi_v<float>;
// Outline colour of the icons. Shapes get it from FillWithOutline, or are drawn twice: first grown
// by a few pixels in this colour, then at their own size on top, which leaves just the edge
// showing.
const Color kRim = Hex(0x101217);

std::shared_ptr<engine::Texture> Finish(const Canvas& c, std::string name) { return c.ToTexture(std::move(name)); }

// ---- Drivers ----

enum class Pelo { Corto, Largo, Gorra, Calvo, Rizado, Punta, Raya };
// Perilla includes a thin moustache besides the chin tuft, so it needs no combination with Bigote.
enum class Barba { Nada, Bigote, Completa, Perilla };

// One driver's look. Colours are plain integers that Hex turns into a Color when the portrait is
// drawn.
struct Piloto {
  std::uint32_t piel;
  // Colours the beard as well, and the eyebrows unless the driver is Calvo.
  std::uint32_t pelo;
  Pelo peinado;
  Barba barba;
  bool gafas;
  // Under a Gorra this is also the colour of the cap, and franja that of its badge.
  std::uint32_t mono;    // race suit
  std::uint32_t franja;  // its stripe and collar
  // Backdrop colour, lightened by 1.7 behind the head and darkened to 0.6 towards the edges.
  std::uint32_t fondo;
};

// The nine drivers of the roster, in roster order: no two share a face, a haircut or a suit.
constexpr std::array<Piloto, 9> kPilotos = {{
    {0xf1c9a5, 0x3b2a1e, Pelo::Corto, Barba::Nada, false, 0xc8202a, 0xffffff, 0x2a3f66},
    {0xd9a47c, 0x151312, Pelo::Gorra, Barba::Bigote, false, 0x1f5fbf, 0xffd21f, 0x503048},
    {0x8d5a3b, 0x0d0b0a, Pelo::Rizado, Barba::Perilla, false, 0x1e8c4e, 0xf2f2f2, 0x23465a},
    {0xf4d3b8, 0xc98b3a, Pelo::Largo, Barba::Nada, false, 0xf08a12, 0x1b1b1b, 0x34506e},
    {0xc68a62, 0x6b6b6b, Pelo::Calvo, Barba::Completa, true, 0x2b2b33, 0xe8262a, 0x5a4a30},
    {0x5c3a26, 0x0b0a09, Pelo::Punta, Barba::Nada, false, 0x7a2fc4, 0x45e0d0, 0x2e3550},
    {0xe7b48f, 0x8a3b1c, Pelo::Raya, Barba::Bigote, true, 0x0f8fa8, 0xffffff, 0x4a2d2d},
    {0xf0c29c, 0xe8d27a, Pelo::Corto, Barba::Perilla, false, 0xd8d8dc, 0x1f5fbf, 0x2a5a48},
    {0xa8704c, 0x2a1c14, Pelo::Largo, Barba::Completa, false, 0x8a1c3c, 0xffc21a, 0x303a4a},
}};

// MakeDriverPortrait calls this twice: with detras true before the suit and head, and with it
// false after the face. Just Largo has something to paint behind the head; the other styles skip
// that pass, or their shapes would be painted twice.
void DibujarPelo(Canvas& c, const Piloto& p, bool detras) {
  const Color pelo = Hex(p.pelo);
  const Color oscuro = Shade(pelo, 0.7f);
  // Has to match the centre of the head ellipse in MakeDriverPortrait, whose radii are 50 by 62;
  // the hair shapes are placed around it, many with fixed coordinates.
  const Vec2 cabeza(128.0f, 118.0f);
  switch (p.peinado) {
    case Pelo::Largo:
      if (detras) {
        // Spans x 68 to 188 where the head spans 78 to 178, so 10 pixels of hair show on each
        // side, and it falls to y 196, below the chin at 180.
        Fill(c, RoundRect{{68.0f, 70.0f, 188.0f, 196.0f}, 44.0f}, VerticalGradient({0, 70, 0, 196}, pelo, oscuro));
      } else {
        // The front hair is an ellipse a little larger than the skull, cut off by a rectangle
        // ending at y 98. That cut is the hairline: the ellipse starts at y 48, 8 pixels above the
        // top of the head. The styles below use the same construction with other sizes and cuts.
        Fill(c, MakeIntersection(Ellipse{cabeza + Vec2(0.0f, -10.0f), {56.0f, 60.0f}}, RoundRect{{0, 0, 256, 98}, 0}),
             VerticalGradient({0, 50, 0, 98}, Shade(pelo, 1.15f), pelo));
      }
      break;
    case Pelo::Corto:
    case Pelo::Raya:
      if (!detras) {
        Fill(c, MakeIntersection(Ellipse{cabeza + Vec2(0.0f, -8.0f), {54.0f, 58.0f}}, RoundRect{{0, 0, 256, 94}, 0}),
             VerticalGradient({0, 54, 0, 94}, Shade(pelo, 1.15f), pelo));
        // Sideburns start at y 84, above the hairline cut at 94, so they join the hair without a
        // gap.
        Fill(c, RoundRect{{74.0f, 84.0f, 84.0f, 118.0f}, 5.0f}, pelo);
        Fill(c, RoundRect{{172.0f, 84.0f, 182.0f, 118.0f}, 5.0f}, pelo);
        if (p.peinado == Pelo::Raya) {
          // A swept fringe and the parting line.
          Fill(c, Polygon{{{86.0f, 74.0f}, {170.0f, 70.0f}, {160.0f, 100.0f}, {120.0f, 88.0f}, {92.0f, 104.0f}}}, pelo);
          Fill(c, Capsule{{104.0f, 62.0f}, {98.0f, 84.0f}, 1.5f}, oscuro);
        }
      }
      break;
    case Pelo::Gorra:
      if (!detras) {
        Fill(c, MakeIntersection(Ellipse{cabeza + Vec2(0.0f, -10.0f), {58.0f, 58.0f}}, RoundRect{{0, 0, 256, 96}, 0}),
             VerticalGradient({0, 50, 0, 96}, Shade(Hex(p.mono), 1.2f), Hex(p.mono)));
        // The brim covers y 88 to 102 and so hides the straight lower edge of the crown, which is
        // cut at 96.
        Fill(c, RoundRect{{66.0f, 88.0f, 190.0f, 102.0f}, 7.0f}, Shade(Hex(p.mono), 0.6f));
        Fill(c, Circle{{128.0f, 72.0f}, 10.0f}, Hex(p.franja));
        Fill(c, RoundRect{{76.0f, 100.0f, 84.0f, 118.0f}, 4.0f}, pelo);
        Fill(c, RoundRect{{172.0f, 100.0f, 180.0f, 118.0f}, 4.0f}, pelo);
      }
      break;
    case Pelo::Rizado:
      if (!detras) {
        // Eleven overlapping curls from ear to ear. The angle runs from pi to two pi, where the
        // sine is negative, so the arc passes over the top of the head: k = 0 lands at (78, 102),
        // k = 5 at (128, 50) and k = 10 at (178, 102). Neighbours lie roughly 16 pixels apart
        // against a radius of 17, which leaves no holes.
        for (int k = 0; k < 11; ++k) {
          const float a = kPi + kPi * static_cast<float>(k) / 10.0f;
          const Vec2 centro = cabeza + Vec2(std::cos(a) * 50.0f, std::sin(a) * 52.0f - 16.0f);
          Fill(c, Circle{centro, 17.0f}, RadialGradient{centro - Vec2(4.0f), 18.0f, Shade(pelo, 1.6f), pelo});
        }
      }
      break;
    case Pelo::Punta:
      if (!detras) {
        // A plain cap of hair below the spikes. It reaches down to y 90 while the spikes end at
        // about 82, so the two merge.
        Fill(c, MakeIntersection(Ellipse{cabeza + Vec2(0.0f, -6.0f), {53.0f, 56.0f}}, RoundRect{{0, 0, 256, 90}, 0}),
             pelo);
        Fill(c, Polygon{{{82.0f, 80.0f}, {90.0f, 36.0f}, {106.0f, 62.0f}, {118.0f, 26.0f}, {132.0f, 58.0f},
                         {148.0f, 28.0f}, {156.0f, 62.0f}, {172.0f, 42.0f}, {176.0f, 82.0f}}},
             VerticalGradient({0, 26, 0, 82}, Shade(pelo, 1.8f), pelo));
      }
      break;
    case Pelo::Calvo:
      // No hair at all, just a translucent highlight on the scalp, which has to come after the
      // head to be seen.
      if (!detras) Fill(c, Ellipse{{112.0f, 72.0f}, {18.0f, 8.0f}}, WithAlpha(Color::White(), 0.22f));
      break;
  }
}

// Has to run after the head is painted and before the mouth, so that the beard covers the skin and
// the lips stay visible on top of it.
void DibujarBarba(Canvas& c, const Piloto& p) {
  const Color pelo = Hex(p.pelo);
  switch (p.barba) {
    case Barba::Nada:
      break;
    case Barba::Bigote:
      // Sits in the gap between the nose, which ends near y 137, and the mouth, which starts at
      // 149.
      Fill(c, Capsule{{114.0f, 143.0f}, {142.0f, 143.0f}, 4.5f}, pelo);
      break;
    case Barba::Perilla:
      Fill(c, Polygon{{{118.0f, 163.0f}, {138.0f, 163.0f}, {128.0f, 180.0f}}}, pelo);
      Fill(c, Capsule{{116.0f, 143.0f}, {140.0f, 143.0f}, 3.5f}, pelo);
      break;
    case Barba::Completa:
      // The beard is an ellipse slightly larger than the head, so it stands out past the jaw to y
      // 186 where the chin ends at 180. The rectangle removes what lies above y 128, and the
      // subtracted ellipse leaves skin around the mouth, from x 112 to 144 and y 141 to 155.
      Fill(c,
           MakeDifference(MakeIntersection(Ellipse{{128.0f, 122.0f}, {52.0f, 64.0f}}, RoundRect{{0, 128, 256, 256}, 0}),
                          Ellipse{{128.0f, 148.0f}, {16.0f, 7.0f}}),
           WithAlpha(pelo, 0.92f));
      break;
  }
}

// ---- Icons ----

void DibujarAleron(Canvas& c, Vec2 o, float s) {
  const Polygon plano{{{o.x - 50 * s, o.y - 10 * s}, {o.x + 50 * s, o.y - 22 * s}, {o.x + 52 * s, o.y - 6 * s},
                       {o.x - 48 * s, o.y + 6 * s}}};
  // The struts come before the plane so that it covers their upper ends.
  for (float x : {-28.0f, 28.0f}) {
    Fill(c, MakeGrow(Capsule{{o.x + x * s, o.y}, {o.x + x * s, o.y + 40 * s}, 4.0f * s}, 2.5f), kRim);
    Fill(c, Capsule{{o.x + x * s, o.y}, {o.x + x * s, o.y + 40 * s}, 4.0f * s}, Hex(0x9aa3b5));
  }
  FillWithOutline(c, plano, VerticalGradient({0, o.y - 22 * s, 0, o.y + 6 * s}, Hex(0xff5a4a), Hex(0xb3160f)), kRim,
                  3.0f, 3.0f);
  // The offsets look uneven because each plate reaches from 4 to the left of x to 6 to the right;
  // the plates end up symmetric, at -56 to -46 and 46 to 56 units from o.
  for (float x : {-52.0f, 50.0f}) {
    const Box placa{o.x + x * s - 4 * s, o.y - 30 * s, o.x + x * s + 6 * s, o.y + 12 * s};
    FillWithOutline(c, RoundRect{placa, 3.0f}, Hex(0x2b3140), kRim, 2.0f);
  }
  // Three streaks of air above the wing, each starting 10 units further right and 9 lower than the
  // one before, and rising by 6 along their length.
  for (int k = 0; k < 3; ++k) {
    const float y = o.y - 44 * s + static_cast<float>(k) * 9.0f * s;
    Fill(c, Capsule{{o.x - 40 * s + static_cast<float>(k) * 10 * s, y}, {o.x + 30 * s, y - 6 * s}, 2.2f * s},
         WithAlpha(Hex(0x8fd0ff), 0.85f));
  }
}

void DibujarMotor(Canvas& c) {
  const Box bloque{22.0f, 52.0f, 106.0f, 108.0f};
  FillWithOutline(c, RoundRect{bloque, 10.0f}, VerticalGradient(bloque, Hex(0xb8c0cc), Hex(0x6b7482)), kRim, 3.0f, 4.0f);
  // The heads stand at x 30, 55 and 80, inside the block's 22 to 106. Their boxes end at y 54, 2
  // pixels below the top of the block, and are painted over it so that no gap opens between them.
  for (int k = 0; k < 3; ++k) {
    const float x = 30.0f + 25.0f * static_cast<float>(k);
    const Box culata{x, 26.0f, x + 20.0f, 54.0f};
    FillWithOutline(c, RoundRect{culata, 5.0f}, VerticalGradient(culata, Hex(0xe8262a), Hex(0x9c1016)), kRim, 2.5f);
  }
  for (int k = 0; k < 4; ++k) {
    const float y = 62.0f + 10.0f * static_cast<float>(k);
    Fill(c, Capsule{{34.0f, y}, {94.0f, y}, 1.6f}, WithAlpha(kRim, 0.5f));
  }
  // A pulley centred left of the block's edge at x 22, so it overlaps the block and sticks out to
  // x 6. It is painted last to lie in front.
  FillWithOutline(c, Circle{{18.0f, 86.0f}, 12.0f}, RadialGradient{{15.0f, 83.0f}, 14.0f, Hex(0xdfe4ea), Hex(0x7d8591)},
                  kRim, 2.5f);
  Fill(c, Circle{{18.0f, 86.0f}, 4.0f}, kRim);
}

void DibujarNeumatico(Canvas& c) {
  const Vec2 o(64.0f, 64.0f);
  // A translucent disc 4 pixels wider than the tyre, which leaves a soft dark border around it.
  Fill(c, Circle{o, 60.0f}, WithAlpha(Color::Black(), 0.45f), 1.0f, 5.0f);
  Fill(c, Circle{o, 56.0f}, RadialGradient{o, 56.0f, Hex(0x3a3a3e), Hex(0x141416)});
  // Eighteen tread marks, 20 degrees apart. d points outwards and t along the rim; moving the
  // inner end back and the outer end forward by 4 pixels slants each mark. For i = 0 the mark runs
  // from (111, 60) to (119, 68).
  for (int i = 0; i < 18; ++i) {
    const float a = static_cast<float>(i) * kPi / 9.0f;
    const Vec2 d(std::cos(a), std::sin(a)), t(-d.y, d.x);
    Fill(c, Capsule{o + d * 47.0f - t * 4.0f, o + d * 55.0f + t * 4.0f, 2.0f}, Hex(0x060607));
  }
  Fill(c, Circle{o, 32.0f}, RadialGradient{o - Vec2(8.0f), 36.0f, Hex(0xf0f2f5), Hex(0x8a929e)});
  for (int i = 0; i < 5; ++i) {
    // Subtracting a quarter turn puts the first of the five bolts at the top, at (64, 46), since y
    // grows downwards.
    const float a = static_cast<float>(i) * 2.0f * kPi / 5.0f - kPi / 2.0f;
    Fill(c, Circle{o + Vec2(std::cos(a), std::sin(a)) * 18.0f, 5.0f}, Hex(0x4a505c));
  }
  Fill(c, Circle{o, 7.0f}, Hex(0xffd21f));
}

// Paints from back to front: the rod, the spring over it, then the two mounts, which hide the ends
// of the rod at y 14 and 114.
void DibujarSuspension(Canvas& c) {
  Fill(c, MakeGrow(Capsule{{64.0f, 14.0f}, {64.0f, 114.0f}, 5.0f}, 2.5f), kRim);
  Fill(c, Capsule{{64.0f, 14.0f}, {64.0f, 114.0f}, 5.0f}, Hex(0xdfe4ea));
  Polyline muelle{{}, 5.0f, false};
  // The spring is a zigzag of nine points, going from (36, 28) to (92, 37) and on to (36, 100).
  // The list has to be complete before the shape is used for the rim and for the coil.
  for (int k = 0; k <= 8; ++k) {
    muelle.points.push_back({k % 2 == 0 ? 36.0f : 92.0f, 28.0f + 9.0f * static_cast<float>(k)});
  }
  Fill(c, MakeGrow(muelle, 2.5f), kRim);
  Fill(c, muelle, Hex(0xffc21a));
  for (float y : {14.0f, 114.0f}) {
    const Box soporte{40.0f, y - 7.0f, 88.0f, y + 7.0f};
    FillWithOutline(c, RoundRect{soporte, 5.0f}, VerticalGradient(soporte, Hex(0x6b7482), Hex(0x3a404b)), kRim, 2.5f);
  }
}

// Draws a gear of radius r around o, shaded from a to b; the teeth are a twelve-pointed star. The
// inner ring and the hub follow r, so the radius of 54 gives a hub of about 15 and the radius of
// 40 one of about 11, while the outline widths stay fixed.
void DibujarEngranaje(Canvas& c, Vec2 o, float r, const Color& a, const Color& b) {
  const Polygon dientes{StarPoints(o, r, 0.8f, 12, 0.0f)};
  FillWithOutline(c, dientes, RadialGradient{o - Vec2(r * 0.3f), r * 1.3f, a, b}, kRim, 3.0f, 4.0f);
  Fill(c, MakeOutline(Circle{o, r * 0.55f}, 3.0f), WithAlpha(kRim, 0.6f));
  Fill(c, Circle{o, r * 0.28f}, kRim);
}

void DibujarFrenos(Canvas& c) {
  // The disc is set left of the icon's centre to leave room for the caliper, which extends to x
  // 118.
  const Vec2 o(56.0f, 66.0f);
  FillWithOutline(c, Circle{o, 48.0f}, RadialGradient{o - Vec2(10.0f), 56.0f, Hex(0xe8ecf1), Hex(0x7d8591)}, kRim, 3.0f,
                  4.0f);
  // Ten holes, 36 degrees apart, on a circle of radius 34, between the hub at 18 and the disc's
  // edge at 48.
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * kPi / 5.0f;
    Fill(c, Circle{o + Vec2(std::cos(a), std::sin(a)) * 34.0f, 4.0f}, Hex(0x4a505c));
  }
  Fill(c, Circle{o, 18.0f}, Hex(0x5a606c));
  Fill(c, Circle{o, 7.0f}, kRim);
  // The fifth point, (96, 66), pulls the inner side of the caliper back, so that more of the disc
  // shows between its two ends.
  const Polygon pinza{{{84.0f, 22.0f}, {118.0f, 40.0f}, {118.0f, 92.0f}, {84.0f, 110.0f}, {96.0f, 66.0f}}};
  FillWithOutline(c, pinza, VerticalGradient({0, 22, 0, 110}, Hex(0xff4a3d), Hex(0xb3160f)), kRim, 3.0f, 3.0f);
}

void DibujarGasolina(Canvas& c) {
  // The can's upper right corner is cut from (78, 30) to (102, 52), and the yellow spout rises
  // from that slope.
  const Polygon bidon{{{30.0f, 30.0f}, {78.0f, 30.0f}, {102.0f, 52.0f}, {102.0f, 116.0f}, {30.0f, 116.0f}}};
  FillWithOutline(c, bidon, VerticalGradient({0, 30, 0, 116}, Hex(0xff4a3d), Hex(0xa8150e)), kRim, 3.0f, 4.0f);
  Fill(c, MakeGrow(Capsule{{40.0f, 20.0f}, {66.0f, 20.0f}, 5.0f}, 2.5f), kRim);
  Fill(c, Capsule{{40.0f, 20.0f}, {66.0f, 20.0f}, 5.0f}, Hex(0x9aa3b5));
  Fill(c, MakeGrow(Capsule{{88.0f, 34.0f}, {104.0f, 18.0f}, 5.0f}, 2.5f), kRim);
  Fill(c, Capsule{{88.0f, 34.0f}, {104.0f, 18.0f}, 5.0f}, Hex(0xffc21a));
  // Two translucent bars crossing at (66, 80) form the X pressed into the can.
  Fill(c, Capsule{{46.0f, 60.0f}, {86.0f, 100.0f}, 4.0f}, WithAlpha(Color::White(), 0.5f));
  Fill(c, Capsule{{86.0f, 60.0f}, {46.0f, 100.0f}, 4.0f}, WithAlpha(Color::White(), 0.5f));
}

void DibujarEscape(Canvas& c) {
  // The smoke goes first so that the upper pipe covers its base. The puffs widen as they rise:
  // radius 9 at y 48, 12 at y 35 and 15 at y 22.
  for (int k = 0; k < 3; ++k) {
    const Vec2 humo(100.0f - 2.0f * static_cast<float>(k), 48.0f - 13.0f * static_cast<float>(k));
    Fill(c, Circle{humo, 9.0f + 3.0f * static_cast<float>(k)}, WithAlpha(Hex(0xc9d2de), 0.55f), 1.0f, 6.0f);
  }
  for (int k = 0; k < 2; ++k) {
    const float y = 64.0f + 26.0f * static_cast<float>(k);
    Fill(c, MakeGrow(Capsule{{14.0f, y}, {96.0f, y}, 10.0f}, 3.0f), kRim);
    Fill(c, Capsule{{14.0f, y}, {96.0f, y}, 10.0f}, LinearGradient{{0, y - 10}, {0, y + 10}, Hex(0xf4f6f9), Hex(0x7d8591)});
    // A dark ellipse over the round right end of the pipe makes it look open.
    FillWithOutline(c, Ellipse{{98.0f, y}, {7.0f, 11.0f}}, Hex(0x2b2f38), kRim, 2.0f);
  }
}

void DibujarElectrico(Canvas& c) {
  const Box bateria{18.0f, 36.0f, 110.0f, 108.0f};
  FillWithOutline(c, RoundRect{bateria, 10.0f}, VerticalGradient(bateria, Hex(0x3a404b), Hex(0x1e222a)), kRim, 3.0f, 4.0f);
  // The terminals reach down to y 38, 2 pixels into the case that starts at 36, so they appear
  // attached to it.
  FillWithOutline(c, RoundRect{{30.0f, 24.0f, 48.0f, 38.0f}, 3.0f}, Hex(0xe8262a), kRim, 2.0f);
  FillWithOutline(c, RoundRect{{80.0f, 24.0f, 98.0f, 38.0f}, 3.0f}, Hex(0x9aa3b5), kRim, 2.0f);
  const Polygon rayo{{{70.0f, 42.0f}, {44.0f, 78.0f}, {62.0f, 78.0f}, {54.0f, 104.0f}, {84.0f, 66.0f}, {66.0f, 66.0f}}};
  FillWithOutline(c, rayo, VerticalGradient({0, 42, 0, 104}, Hex(0xfff07a), Hex(0xffb20f)), kRim, 2.5f);
}

// Draws a spanner with its jaw at a and its handle ending at b. The two points must differ,
// because the direction between them is normalised.
void DibujarLlave(Canvas& c, Vec2 a, Vec2 b, const Color& color) {
  Fill(c, MakeGrow(Capsule{a, b, 7.0f}, 2.5f), kRim);
  Fill(c, Capsule{a, b, 7.0f}, color);
  const Vec2 d = glm::normalize(b - a);
  // The jaw is a disc with a bite taken out on the side away from the handle. With a at (26, 26)
  // and b at (100, 104), d is about (0.69, 0.73) and the bite is centred near (20, 19).
  FillWithOutline(c, MakeDifference(Circle{a, 16.0f}, Circle{a - d * 9.0f, 9.0f}), color, kRim, 2.5f);
}

}  // namespace

// Paints the portrait from back to front: backdrop, number, back hair, suit, neck and head, beard,
// features, glasses, front hair and frame. The steps overlap on purpose, so moving one changes
// what hides what. A driver of -1 gives entry 0 and one of 12 gives entry 8, named
// DriverPortrait_8 and showing the number 9.
std::shared_ptr<engine::Texture> MakeDriverPortrait(int driver) {
  const int d = std::clamp(driver, 0, static_cast<int>(kPilotos.size()) - 1);
  const Piloto& p = kPilotos[static_cast<std::size_t>(d)];
  Canvas c(kPortrait, kPortrait);
  const Box todo{0.0f, 0.0f, static_cast<float>(kPortrait), static_cast<float>(kPortrait)};
  // Inset by 2 pixels with corners of radius 28; the frame painted at the end uses the same shape,
  // so the two must change together.
  Fill(c, RoundRect{todo.Expanded(-2.0f), 28.0f},
       RadialGradient{{128.0f, 96.0f}, 210.0f, Shade(Hex(p.fondo), 1.7f), Shade(Hex(p.fondo), 0.6f)});
  // Numbers of the roster: a faint race number behind the driver.
  Fill(c, TextShape::Fitted(std::to_string(d + 1), {150.0f, 18.0f, 240.0f, 110.0f}, 1.3f, 0.3f),
       WithAlpha(Color::White(), 0.12f));

  DibujarPelo(c, p, true);
  const Color piel = Hex(p.piel);
  const Color mono = Hex(p.mono);
  const Color franja = Hex(p.franja);
  // Race suit: shoulders, the collar and a stripe across the chest.
  const Box hombros{10.0f, 196.0f, 246.0f, 300.0f};
  // The box runs to y 300, past the canvas's 256, so the shoulders have no visible lower edge and
  // the gradient is cut a little over halfway.
  Fill(c, RoundRect{hombros, 70.0f}, VerticalGradient(hombros, Shade(mono, 1.15f), Shade(mono, 0.75f)));
  // This stripe and the next mirror each other about x = 128. They begin at y 204, under the
  // collar that is painted afterwards down to 212.
  Fill(c, Polygon{{{60.0f, 256.0f}, {96.0f, 204.0f}, {112.0f, 204.0f}, {78.0f, 256.0f}}}, franja);
  Fill(c, Polygon{{{196.0f, 256.0f}, {160.0f, 204.0f}, {144.0f, 204.0f}, {178.0f, 256.0f}}}, franja);
  Fill(c, RoundRect{{96.0f, 188.0f, 160.0f, 212.0f}, 10.0f}, Shade(mono, 0.55f));
  Fill(c, RoundRect{{100.0f, 192.0f, 156.0f, 200.0f}, 4.0f}, franja);
  FillWithOutline(c, Circle{{196.0f, 236.0f}, 11.0f}, Color::White(), Shade(mono, 0.5f), 2.0f);
  Fill(c, Circle{{196.0f, 236.0f}, 5.0f}, franja);
  // Neck, ears, head.
  Fill(c, RoundRect{{106.0f, 158.0f, 150.0f, 200.0f}, 12.0f}, Shade(piel, 0.82f));
  // The ears are centred almost on the head's edges at x 78 and 178, and the head painted next
  // covers their inner halves.
  Fill(c, Circle{{77.0f, 124.0f}, 11.0f}, Shade(piel, 0.9f));
  Fill(c, Circle{{179.0f, 124.0f}, 11.0f}, Shade(piel, 0.9f));
  Fill(c, Ellipse{{128.0f, 118.0f}, {50.0f, 62.0f}},
       RadialGradient{{116.0f, 104.0f}, 80.0f, Shade(piel, 1.08f), Shade(piel, 0.86f)});
  // Comes between the head and the features, so the mouth drawn below lies on top of the beard.
  DibujarBarba(c, p);
  // Face.
  const Color ceja = p.peinado == Pelo::Calvo ? Shade(piel, 0.45f) : Hex(p.pelo);
  // On a bald driver the brows take a darkened skin tone, since the hair colour there belongs to
  // the beard alone.
  Fill(c, Capsule{{98.0f, 102.0f}, {118.0f, 100.0f}, 3.2f}, ceja);
  Fill(c, Capsule{{138.0f, 100.0f}, {158.0f, 102.0f}, 3.2f}, ceja);
  for (float x : {108.0f, 148.0f}) {
    Fill(c, Ellipse{{x, 116.0f}, {7.0f, 4.5f}}, Hex(0xf7f7f7));
    // Both pupils are moved 1 pixel to the right, so the eyes look the same way.
    Fill(c, Circle{{x + 1.0f, 116.0f}, 3.2f}, Hex(0x2a2018));
  }
  Fill(c, Capsule{{128.0f, 116.0f}, {124.0f, 134.0f}, 3.0f}, Shade(piel, 0.78f));
  Fill(c, Polyline{{{114.0f, 149.0f}, {121.0f, 153.0f}, {135.0f, 153.0f}, {142.0f, 149.0f}}, 2.5f, false},
       Hex(0x8a3a34));
  // Painted over the finished eyes, which show through the lenses at an alpha of 0.35. The frames
  // end at x 123 and begin again at 133, exactly the span of the bridge.
  if (p.gafas) {
    for (float x : {108.0f, 148.0f}) {
      Fill(c, MakeOutline(RoundRect{{x - 15.0f, 106.0f, x + 15.0f, 126.0f}, 7.0f}, 3.0f), Hex(0x151515));
      Fill(c, RoundRect{{x - 14.0f, 107.0f, x + 14.0f, 125.0f}, 6.0f}, WithAlpha(Hex(0x4a7ab0), 0.35f));
    }
    Fill(c, Capsule{{123.0f, 114.0f}, {133.0f, 114.0f}, 2.0f}, Hex(0x151515));
  }
  // The second hair pass follows the face, so fringes and the cap's brim lie over the forehead and
  // the upper edge of the brows.
  DibujarPelo(c, p, false);
  Fill(c, MakeOutline(RoundRect{todo.Expanded(-2.0f), 28.0f}, 3.0f), WithAlpha(Color::White(), 0.25f));
  return Finish(c, "DriverPortrait_" + std::to_string(d));
}

// Looks up the brand by slot and sponsor, each clamped to 0 to 5, then paints the plate, an emblem
// and the name. Slot 2 with sponsor 9 gives VINTO, with chevrons, under the name SponsorLogo_2_5.
std::shared_ptr<engine::Texture> MakeSponsorLogo(int slot, int sponsor) {
  struct Marca {
    std::string_view nombre;
    // Plate colour, also used for the inner parts of the shield, diamond and hexagon so that they
    // look cut out.
    std::uint32_t fondo;
    // Colour of the emblem, the name and the inner border, so it has to stand out against fondo.
    std::uint32_t detalle;
    // Each slot's row uses each of the six numbers once, so the brands of one slot differ in
    // emblem.
    int emblema;  // 0 ring, 1 shield, 2 diamond, 3 chevrons, 4 star, 5 hexagon
  };
  // Made-up sponsors, six per slot; no two alike in name, colours or emblem.
  static constexpr std::array<std::array<Marca, 6>, 6> kMarcas = {{
      {{{"VELORA", 0x1f5fbf, 0xffd21f, 0},
        {"NORTIX", 0x1e8c4e, 0xffffff, 1},
        {"ARCANO", 0x7a2fc4, 0x45e0d0, 2},
        {"ZENTRA", 0xc8202a, 0xffffff, 3},
        {"TORVEX", 0x22262e, 0xf08a12, 4},
        {"BRISAL", 0x0f8fa8, 0xfff07a, 5}}},
      {{{"LUMEX", 0xf08a12, 0x1b1b1b, 4},
        {"DRAVON", 0x8a1c3c, 0xffc21a, 1},
        {"KESTO", 0x2a488d, 0xff5a4a, 3},
        {"ORBIQ", 0x1b1b1b, 0x45e0d0, 0},
        {"FENRO", 0x3a7d2a, 0xf2f2f2, 5},
        {"TALIX", 0xd8d8dc, 0xc8202a, 2}}},
      {{{"GARVO", 0x5a3a9c, 0xffd21f, 5},
        {"NEXIM", 0xe8262a, 0x1b1b1b, 0},
        {"POLVA", 0x1aa37a, 0x1b1b1b, 4},
        {"RUVIO", 0xb3160f, 0xfff07a, 2},
        {"SKARO", 0x2b2f38, 0xff4a3d, 1},
        {"VINTO", 0x4a7ab0, 0xffffff, 3}}},
      {{{"OMNIRA", 0x0c1b3f, 0xffc21a, 1},
        {"QUADRA", 0xffc21a, 0x0c1b3f, 5},
        {"CELSO", 0x6b1f7a, 0xffffff, 4},
        {"MIRVA", 0x1f9fe0, 0x0c1b3f, 0},
        {"BONTA", 0x8a5a1c, 0xfff07a, 3},
        {"ZAFIR", 0x1d3a8a, 0x8fd0ff, 2}}},
      {{{"TEKNO", 0x3a404b, 0x3ccf5a, 3},
        {"AVANT", 0xc21d12, 0xf2f2f2, 4},
        {"GRIFO", 0x14603a, 0xffd21f, 1},
        {"LUXAR", 0xe8d27a, 0x3a2a10, 5},
        {"DUNAR", 0xb8742a, 0x1b1b1b, 0},
        {"KORVO", 0x101217, 0xe8262a, 2}}},
      {{{"PRAXO", 0x2f80ff, 0xffffff, 2},
        {"VOLTEA", 0xf7c600, 0x2b2f38, 5},
        {"ALMIRA", 0x9c2a5a, 0xf2f2f2, 0},
        {"FERRO", 0x5a606c, 0xff8a00, 1},
        {"CANTO", 0x23465a, 0x45e0d0, 4},
        {"TIZON", 0x1b1b1b, 0xffc21a, 3}}},
  }};
  const int s = std::clamp(slot, 0, 5), p = std::clamp(sponsor, 0, 5);
  const Marca& m = kMarcas[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)];
  Canvas c(kLogoW, kLogoH);
  const Color fondo = Hex(m.fondo);
  const Color detalle = Hex(m.detalle);
  const Box placa{4.0f, 4.0f, kLogoW - 4.0f, kLogoH - 4.0f};
  Fill(c, RoundRect{placa, 22.0f}, VerticalGradient(placa, Shade(fondo, 1.25f), Shade(fondo, 0.8f)));
  Fill(c, MakeOutline(RoundRect{placa.Expanded(-6.0f), 17.0f}, 3.0f), WithAlpha(detalle, 0.8f));
  const Vec2 o(128.0f, 58.0f);
  const float r = 36.0f;
  // The emblems are built around (128, 58) from the radius 36 and end above y 96, clear of the
  // name's box, which starts at 104.
  switch (m.emblema) {
    case 0:
      Fill(c, MakeOutline(Circle{o, r}, 10.0f), detalle);
      Fill(c, Circle{o, r * 0.35f}, detalle);
      break;
    case 1:
      Fill(c, Polygon{{{o.x - r, o.y - r}, {o.x + r, o.y - r}, {o.x + r, o.y + r * 0.1f}, {o.x, o.y + r * 1.05f},
                       {o.x - r, o.y + r * 0.1f}}},
           detalle);
      Fill(c, Polygon{{{o.x - r * 0.55f, o.y - r * 0.6f}, {o.x + r * 0.55f, o.y - r * 0.6f}, {o.x, o.y + r * 0.5f}}},
           fondo);
      break;
    case 2:
      Fill(c, Polygon{{{o.x, o.y - r}, {o.x + r * 1.3f, o.y}, {o.x, o.y + r}, {o.x - r * 1.3f, o.y}}}, detalle);
      Fill(c, Polygon{{{o.x, o.y - r * 0.45f}, {o.x + r * 0.6f, o.y}, {o.x, o.y + r * 0.45f}, {o.x - r * 0.6f, o.y}}},
           fondo);
      break;
    case 3:
      // The chevrons start at x 92, 119 and 146, and each points 21.6 pixels to the right.
      for (int k = 0; k < 3; ++k) {
        const float x = o.x - r + static_cast<float>(k) * r * 0.75f;
        Fill(c, Polyline{{{x, o.y - r * 0.8f}, {x + r * 0.6f, o.y}, {x, o.y + r * 0.8f}}, 7.0f, false}, detalle);
      }
      break;
    case 4:
      // The starting angle of minus a quarter turn makes one point of the star face upwards.
      Fill(c, Polygon{StarPoints(o, r * 1.1f, 0.45f, 5, -kPi / 2.0f)}, detalle);
      break;
    default:
      Fill(c, Polygon{RegularPolygonPoints(o, r, 6, 0.0f)}, detalle);
      Fill(c, Polygon{RegularPolygonPoints(o, r * 0.55f, 6, 0.0f)}, fondo);
      break;
  }
  const TextShape nombre = TextShape::Fitted(m.nombre, {22.0f, 104.0f, kLogoW - 22.0f, kLogoH - 16.0f}, 1.2f, 0.3f);
  // A darker copy of the name, grown by 2 pixels, goes underneath as an outline that sets the
  // letters off from the plate.
  Fill(c, MakeGrow(nombre, 2.0f), WithAlpha(Shade(fondo, 0.4f), 0.9f));
  Fill(c, nombre, detalle);
  return Finish(c, "SponsorLogo_" + std::to_string(s) + "_" + std::to_string(p));
}

// Chooses the picture by number; after the clamp the default branch is reached by area 7 alone.
// MakeComponentIcon refers to these numbers, so reordering the cases would change its pictures
// too.
std::shared_ptr<engine::Texture> MakeUpgradeAreaIcon(int area) {
  const int a = std::clamp(area, 0, 7);
  Canvas c(kIcon, kIcon);
  switch (a) {
    case 0:
      DibujarAleron(c, {64.0f, 70.0f}, 1.0f);
      break;
    case 1:
      DibujarMotor(c);
      break;
    case 2:
      DibujarNeumatico(c);
      break;
    case 3:
      DibujarSuspension(c);
      break;
    case 4:
      DibujarEngranaje(c, {64.0f, 64.0f}, 54.0f, Hex(0xf0f2f5), Hex(0x6b7482));
      break;
    case 5:
      DibujarFrenos(c);
      break;
    case 6:
      DibujarGasolina(c);
      break;
    default:
      DibujarEscape(c);
      break;
  }
  return Finish(c, "UpgradeArea_" + std::to_string(a));
}

// Components 0 to 4 borrow an upgrade area's picture through kArea, and 5, the highest after the
// clamp, has its own battery. Component 1 maps to area 4 and so shows the gear.
std::shared_ptr<engine::Texture> MakeComponentIcon(int component) {
  // Engine, transmission, suspension, brakes, aerodynamics: the upgrade areas' own pictures.
  static constexpr std::array<int, 5> kArea = {1, 4, 3, 5, 0};
  const int k = std::clamp(component, 0, 5);
  if (k < 5) {
    auto picture = MakeUpgradeAreaIcon(kArea[static_cast<std::size_t>(k)]);
    // The picture arrives named after its area, such as UpgradeArea_4, and is renamed to the
    // component it now represents.
    picture->name = "Component_" + std::to_string(k);
    return picture;
  }
  Canvas c(kIcon, kIcon);
  DibujarElectrico(c);
  return Finish(c, "Component_5");
}

// Area 0 is a gear with a spanner, 1 a wing section in flowing air, 2 a graduation cap, and 3, the
// default branch, a spanner crossed with a screwdriver.
std::shared_ptr<engine::Texture> MakeHeadquartersIcon(int area) {
  const int a = std::clamp(area, 0, 3);
  Canvas c(kIcon, kIcon);
  switch (a) {
    case 0:
      // Placed left of the centre and smaller than the upgrade icon's gear, to leave room for the
      // spanner laid across it.
      DibujarEngranaje(c, {54.0f, 58.0f}, 40.0f, Hex(0x8fd0ff), Hex(0x1f5fbf));
      DibujarLlave(c, {104.0f, 24.0f}, {58.0f, 110.0f}, Hex(0xdfe4ea));
      break;
    case 1: {
      // A wing section in the wind tunnel's air.
      for (int k = 0; k < 4; ++k) {
        const float y = 24.0f + 26.0f * static_cast<float>(k);
        // The upper two lines bend up by 8 pixels in the middle and the lower two bend down, so
        // the air parts around the section: the line at y 50 rises to 42 and the one at 76 sinks
        // to 84.
        Polyline linea{{{8.0f, y}, {40.0f, y}, {64.0f, y + (k < 2 ? -8.0f : 8.0f)}, {96.0f, y}, {120.0f, y}}, 2.5f,
                       false};
        Fill(c, linea, WithAlpha(Hex(0x8fd0ff), 0.9f));
      }
      const Polygon perfil{{{22.0f, 66.0f}, {40.0f, 52.0f}, {76.0f, 50.0f}, {112.0f, 62.0f}, {76.0f, 72.0f},
                            {40.0f, 76.0f}}};
      FillWithOutline(c, perfil, VerticalGradient({0, 50, 0, 76}, Hex(0xf4f6f9), Hex(0x7d8591)), kRim, 3.0f, 4.0f);
      break;
    }
    case 2: {
      const Polygon birrete{{{64.0f, 22.0f}, {122.0f, 48.0f}, {64.0f, 74.0f}, {6.0f, 48.0f}}};
      // The cap's body is painted before the board, which then covers its top from y 56 down to
      // the board's lower corner at 74.
      FillWithOutline(c, RoundRect{{32.0f, 56.0f, 96.0f, 98.0f}, 12.0f},
                      VerticalGradient({0, 56, 0, 98}, Hex(0x2a488d), Hex(0x0c1b3f)), kRim, 3.0f, 4.0f);
      FillWithOutline(c, birrete, VerticalGradient({0, 22, 0, 74}, Hex(0x3b6cd0), Hex(0x1a3a80)), kRim, 3.0f);
      Fill(c, MakeGrow(Capsule{{64.0f, 48.0f}, {108.0f, 64.0f}, 2.0f}, 1.5f), kRim);
      Fill(c, Capsule{{64.0f, 48.0f}, {108.0f, 64.0f}, 2.0f}, Hex(0xffc21a));
      FillWithOutline(c, Circle{{108.0f, 96.0f}, 9.0f}, Hex(0xffc21a), kRim, 2.0f);
      // The hanging cord starts where the slanted one ends, at (108, 64), and is painted after the
      // tassel so that it overlaps its upper edge.
      Fill(c, Capsule{{108.0f, 64.0f}, {108.0f, 88.0f}, 2.0f}, Hex(0xffc21a));
      break;
    }
    default:
      DibujarLlave(c, {26.0f, 26.0f}, {100.0f, 104.0f}, Hex(0xffb020));
      // The rim runs the whole length of the tool, but the pale shaft stops at (60, 72); the red
      // handle painted last covers the lower part.
      Fill(c, MakeGrow(Capsule{{104.0f, 24.0f}, {36.0f, 96.0f}, 5.0f}, 2.5f), kRim);
      Fill(c, Capsule{{104.0f, 24.0f}, {60.0f, 72.0f}, 5.0f}, Hex(0xdfe4ea));
      FillWithOutline(c, Capsule{{56.0f, 76.0f}, {30.0f, 102.0f}, 9.0f}, Hex(0xe8262a), kRim, 2.5f);
      break;
  }
  return Finish(c, "HeadquartersArea_" + std::to_string(a));
}

std::shared_ptr<engine::Texture> MakeLevelMark() {
  Canvas c(kSmall, kSmall);
  const Box marca{6.0f, 6.0f, kSmall - 6.0f, kSmall - 6.0f};
  // A translucent dark shape 2 pixels larger on each side lies beneath the plate as its shadow.
  Fill(c, RoundRect{marca.Expanded(2.0f), 12.0f}, WithAlpha(Color::Black(), 0.35f), 1.0f, 3.0f);
  Fill(c, RoundRect{marca, 10.0f}, VerticalGradient(marca, Hex(0xffffff), Hex(0xd4d8de)));
  // A lighter band near the top, from y 10 to 20, gives the plate a gloss.
  Fill(c, RoundRect{{marca.x0 + 5.0f, marca.y0 + 4.0f, marca.x1 - 5.0f, marca.y0 + 14.0f}, 5.0f},
       WithAlpha(Color::White(), 0.7f));
  return Finish(c, "LevelMark");
}

std::shared_ptr<engine::Texture> MakeSkillArrow() {
  Canvas c(kSmall, kSmall);
  // An upward arrow, symmetric about x = 32, with its tip at y 6 and a shaft 20 pixels wide.
  const Polygon flecha{{{32.0f, 6.0f}, {58.0f, 34.0f}, {42.0f, 34.0f}, {42.0f, 58.0f}, {22.0f, 58.0f},
                        {22.0f, 34.0f}, {6.0f, 34.0f}}};
  FillWithOutline(c, flecha, VerticalGradient({0, 6, 0, 58}, Hex(0x7cf08a), Hex(0x1e9c3a)), kRim, 3.0f, 3.0f);
  return Finish(c, "SkillArrow");
}

std::shared_ptr<engine::Texture> MakeExperienceAlert() {
  Canvas c(kSmall, kSmall);
  const Vec2 o(32.0f, 32.0f);
  FillWithOutline(c, Circle{o, 26.0f}, RadialGradient{o - Vec2(6.0f), 30.0f, Hex(0xffe07a), Hex(0xf08a12)}, kRim, 3.0f,
                  3.0f);
  // A smaller arrow than the one in MakeSkillArrow, sized so that its corners stay inside the disc
  // of radius 26.
  const Polygon flecha{{{32.0f, 12.0f}, {48.0f, 30.0f}, {38.0f, 30.0f}, {38.0f, 50.0f}, {26.0f, 50.0f},
                        {26.0f, 30.0f}, {16.0f, 30.0f}}};
  Fill(c, flecha, Hex(0x1b1b1b));
  return Finish(c, "ExperienceAlert");
}

// Paints a round platform seen from above, with a radius of 252 in a 512 pixel square; the corners
// outside the circle are left unpainted.
std::shared_ptr<engine::Texture> MakeTurntableTexture() {
  constexpr int kLado = 512;
  Canvas c(kLado, kLado);
  const Vec2 o(kLado * 0.5f, kLado * 0.5f);
  const float r = kLado * 0.5f - 4.0f;
  Fill(c, Circle{o, r}, RadialGradient{o, r, Hex(0x3a4258), Hex(0x1c2232)});
  Fill(c, MakeOutline(Circle{o, r - 6.0f}, 8.0f), Hex(0xffc400));
  for (float k : {0.42f, 0.7f}) Fill(c, MakeOutline(Circle{o, r * k}, 3.0f), WithAlpha(Hex(0x8a96b0), 0.6f));
  // Marks round the rim, so the turning shows.
  for (int i = 0; i < 24; ++i) {
    // The marks are 15 degrees apart, and each sixth one (i = 0, 6, 12 and 18) is thicker and
    // brighter, which marks the quarter turns.
    const float a = static_cast<float>(i) * kPi / 12.0f;
    const Vec2 d(std::cos(a), std::sin(a));
    Fill(c, Capsule{o + d * (r - 34.0f), o + d * (r - 20.0f), i % 6 == 0 ? 4.0f : 2.0f},
         WithAlpha(Color::White(), i % 6 == 0 ? 0.8f : 0.45f));
  }
  return Finish(c, "Turntable");
}

}  // namespace assets
