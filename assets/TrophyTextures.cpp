/*
 * Draws the achievement medallions, their locked version and the championship trophy. An
 * achievement number picks a row in a table, and its icon is built in three layers, disc, then
 * sign, then figure, each relying on the one beneath. The locked icon reuses the disc in grey, and
 * the trophy shares its cup shape with the cup sign. Positions are mostly fixed pixels on the
 * canvas, so changing a canvas size means moving the shapes too.
 */
#include "assets/TrophyTextures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "assets/PixelFont.hpp"
#include "assets/Raster.hpp"

namespace assets {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMedal = 128;  // pixels
// Half of kMedal in each direction; the two must change together.
const Vec2 kMedalCentre(64.0f, 64.0f);
// One dark tone for the disc's edge and the figure's outline, and for the rims of the padlock and
// the won trophy.
const Color kRim = Hex(0x101217);

// What an achievement shows: its group's colours, a sign and the milestone's figure.
enum class Signo { Bandera, Carretera, Estrella, Copa, Llave, Cronometro, Velocimetro, Ovalo };
// `claro` lights the disc's highlight and `oscuro` its far side. `cifra` is text rather than a
// number so that it can hold short forms such as 10K.
struct Medalla {
  std::uint32_t claro, oscuro;
  Signo signo;
  const char* cifra;
};

// A row's position is the achievement number, so inserting one in the middle shifts the icons of
// all that follow. The size is written out: with fewer rows than 40 the rest would hold a null
// `cifra`, which cannot be turned into the string_view Cifra takes.
constexpr std::array<Medalla, 40> kMedallas = {{
    {0x5aa8ff, 0x1d4f9c, Signo::Bandera, ""},       // a race completed
    {0x5aa8ff, 0x1d4f9c, Signo::Bandera, "16"},     // a championship completed
    {0x4fd6c4, 0x17756b, Signo::Carretera, "100"},  // miles
    {0x4fd6c4, 0x17756b, Signo::Carretera, "500"},
    {0x4fd6c4, 0x17756b, Signo::Carretera, "1K"},
    {0x4fd6c4, 0x17756b, Signo::Carretera, "10K"},
    {0x4fd6c4, 0x17756b, Signo::Carretera, "100K"},
    {0xffd75a, 0xb07a0c, Signo::Estrella, "1"},  // race wins
    {0xffd75a, 0xb07a0c, Signo::Estrella, "10"},
    {0xffd75a, 0xb07a0c, Signo::Estrella, "100"},
    {0xffd75a, 0xb07a0c, Signo::Estrella, "500"},
    {0xffa14a, 0xa34a0c, Signo::Estrella, "4"},  // wins in one championship
    {0xffa14a, 0xa34a0c, Signo::Estrella, "8"},
    {0xffa14a, 0xa34a0c, Signo::Estrella, "16"},
    {0xc18cff, 0x5b2aa6, Signo::Copa, "1"},  // championships won
    {0xc18cff, 0x5b2aa6, Signo::Copa, "3"},
    {0xc18cff, 0x5b2aa6, Signo::Copa, "10"},
    {0x7fe08a, 0x2a8a3a, Signo::Llave, ""},        // every upgrade
    {0xff7a6b, 0xa12a1f, Signo::Cronometro, "3"},  // a quick pit stop
    {0xff8f5a, 0xa8350f, Signo::Velocimetro, "190"},
    {0xff8f5a, 0xa8350f, Signo::Velocimetro, "200"},
    {0xff8f5a, 0xa8350f, Signo::Velocimetro, "220"},
    {0xff8f5a, 0xa8350f, Signo::Velocimetro, "230"},
    {0xff8f5a, 0xa8350f, Signo::Velocimetro, "250"},
    // A win on each circuit, by its race number in the season.
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "1"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "2"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "3"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "4"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "5"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "6"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "7"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "8"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "9"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "10"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "11"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "12"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "13"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "14"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "15"},
    {0x9fb4d6, 0x3d5275, Signo::Ovalo, "16"},
}};

// The medallion: a drop shadow, a dark rim, a gradient disc and a bright inner ring.
void Disco(Canvas& c, const Color& claro, const Color& oscuro) {
  // The gradient starts up and to the left of the centre, at (46, 44), so the disc looks lit from
  // that corner. Radius 56 leaves 8 pixels on each side of the canvas for the rim and shadow.
  FillWithOutline(c, Circle{kMedalCentre, 56.0f},
                  RadialGradient{kMedalCentre - Vec2(18.0f, 20.0f), 80.0f, Shade(claro, 1.15f), oscuro}, kRim, 4.0f,
                  4.0f);
  Fill(c, MakeOutline(Circle{kMedalCentre, 47.0f}, 3.0f), WithAlpha(Color::White(), 0.45f));
}

// A cup: bowl, two handles, stem and base, inside the box (x0, y0)-(x1, y1).
template <class P>
void Copa(Canvas& c, const Box& b, const P& pintura, const Color& borde, float rim_px) {
  // All sizes are fractions of the box, so one shape serves both the 48 by 70 sign and the 128 by
  // 174 trophy.
  const float w = b.width(), h = b.height();
  const float cx = b.center().x;
  // The ellipse is centred at 12 % of the height and the box cuts away what lies above, leaving
  // its lower half as the bowl, which ends at 62 %.
  const auto cuenco = MakeIntersection(Ellipse{{cx, b.y0 + h * 0.12f}, {w * 0.36f, h * 0.5f}},
                                       RoundRect{{b.x0, b.y0 + h * 0.12f, b.x1, b.y0 + h * 0.62f}, 0.0f});
  const auto borde_superior = RoundRect{{cx - w * 0.38f, b.y0 + h * 0.06f, cx + w * 0.38f, b.y0 + h * 0.16f}, h * 0.03f};
  // Rings centred on the bowl's sides. Their inner halves merge into the bowl, so just the outer
  // loops read as handles.
  const auto asas = MakeUnion(MakeOutline(Circle{{cx - w * 0.36f, b.y0 + h * 0.3f}, w * 0.12f}, w * 0.05f),
                              MakeOutline(Circle{{cx + w * 0.36f, b.y0 + h * 0.3f}, w * 0.12f}, w * 0.05f));
  // The stem starts at 60 %, a little above the bowl's end, so no gap opens between them.
  const auto pie = MakeUnion(RoundRect{{cx - w * 0.06f, b.y0 + h * 0.6f, cx + w * 0.06f, b.y0 + h * 0.8f}, 0.0f},
                             RoundRect{{cx - w * 0.26f, b.y0 + h * 0.8f, cx + w * 0.26f, b.y1}, h * 0.03f});
  // Joined into one shape before filling, because the sign uses a half-clear paint and separate
  // fills would show darker or lighter where parts overlap.
  const auto copa = MakeUnion(MakeUnion(cuenco, borde_superior), MakeUnion(asas, pie));
  // The larger copy goes underneath and its edge remains as the rim. At 0 it is skipped, since a
  // same-sized copy would show through the sign's translucent paint.
  if (rim_px > 0.0f) Fill(c, MakeGrow(copa, rim_px), borde);
  Fill(c, copa, pintura);
}

// Most signs use a faint tint, since the figure is written across them. There is no default case,
// so a new Signo draws nothing until it gets one here.
void DibujarSigno(Canvas& c, Signo signo, const Color& tinta) {
  const Vec2 o = kMedalCentre;
  switch (signo) {
    case Signo::Bandera: {
      // A chequered flag on its pole.
      Fill(c, Capsule{{42, 30}, {42, 94}, 3.0f}, tinta);
      // Four rows of five 8-pixel squares, from (46, 32) to (86, 64). The alternate squares take
      // the same tint at a quarter strength, letting the disc's colour show as the darker check.
      for (int fila = 0; fila < 4; ++fila) {
        for (int col = 0; col < 5; ++col) {
          const float x = 46.0f + static_cast<float>(col) * 8.0f, y = 32.0f + static_cast<float>(fila) * 8.0f;
          Fill(c, RoundRect{{x, y, x + 8.0f, y + 8.0f}, 0.0f}, ((fila + col) % 2 == 0) ? tinta : WithAlpha(tinta, 0.25f));
        }
      }
      return;
    }
    case Signo::Carretera:
      Fill(c, Polygon{{{54, 28}, {74, 28}, {92, 100}, {36, 100}}}, WithAlpha(tinta, 0.3f));
      // Dashes start at y = 36, 58 and 80 with radii 2.5, 3.1 and 3.7. Growing towards the bottom,
      // they match the road widening from 20 to 56 pixels and give it depth.
      for (int k = 0; k < 3; ++k) {
        const float y = 36.0f + static_cast<float>(k) * 22.0f;
        Fill(c, Capsule{{64, y}, {64, y + 10.0f}, 2.5f + static_cast<float>(k) * 0.6f}, tinta);
      }
      return;
    case Signo::Estrella:
      // y grows downwards, so starting at minus a quarter turn puts the first point of the star at
      // the top.
      Fill(c, Polygon{StarPoints(o, 34.0f, 0.45f, 5, -kPi / 2.0f)}, WithAlpha(tinta, 0.35f));
      return;
    case Signo::Copa:
      Copa(c, {40, 28, 88, 98}, Solid{WithAlpha(tinta, 0.4f)}, kRim, 0.0f);
      return;
    case Signo::Llave:
      Fill(c, Capsule{{44, 86}, {80, 46}, 7.0f}, tinta);
      // The jaw is a disc with a smaller circle and a box taken out towards the upper right, in
      // line with the handle. Being cut out rather than painted over, the opening shows the disc's
      // gradient.
      Fill(c, MakeDifference(Circle{{84, 42}, 16.0f}, MakeUnion(Circle{{88, 38}, 9.0f},
                                                                 RoundRect{{86, 22, 108, 40}, 0.0f})),
           tinta);
      return;
    case Signo::Cronometro:
      Fill(c, MakeOutline(Circle{{64, 70}, 30.0f}, 6.0f), WithAlpha(tinta, 0.5f));
      Fill(c, RoundRect{{58, 28, 70, 38}, 2.0f}, WithAlpha(tinta, 0.5f));
      return;
    case Signo::Velocimetro:
      // The arc runs from 0.85 to 2.15 pi, 234 degrees centred on straight up, and leaves its gap
      // at the bottom like a dial. The needle starts from the same lowered centre.
      Fill(c, Sector{o + Vec2(0.0f, 10.0f), 30.0f, 40.0f, kPi * 0.85f, kPi * 2.15f}, WithAlpha(tinta, 0.45f));
      Fill(c, Capsule{o + Vec2(0.0f, 10.0f), o + Vec2(26.0f, -14.0f), 3.0f}, WithAlpha(tinta, 0.6f));
      return;
    case Signo::Ovalo:
      Fill(c, MakeOutline(RoundRect{{30, 40, 98, 88}, 24.0f}, 7.0f), WithAlpha(tinta, 0.45f));
      return;
  }
}

// The milestone's figure over the sign, with a dark rim so it reads on every colour.
void Cifra(Canvas& c, std::string_view cifra, const Color& tinta) {
  // Without text there is nothing to fit, so the sign is left uncovered.
  if (cifra.empty()) return;
  // The box is 76 by 38 pixels around the middle of the disc, and both short and long figures are
  // fitted to it.
  const TextShape texto = TextShape::Fitted(cifra, {26.0f, 46.0f, 102.0f, 84.0f}, 1.2f, 0.3f);
  Fill(c, MakeGrow(texto, 3.0f), kRim);
  Fill(c, texto, tinta);
}

}  // namespace

std::shared_ptr<engine::Texture> MakeAchievementIcon(int achievement) {
  // Out-of-range numbers take the nearest end of the table: -1 gives the first medal and 99 the
  // last. The texture name uses the clamped value too.
  const auto i = static_cast<std::size_t>(std::clamp(achievement, 0, static_cast<int>(kMedallas.size()) - 1));
  const Medalla& m = kMedallas[i];
  Canvas c(kMedal, kMedal);
  Disco(c, Hex(m.claro), Hex(m.oscuro));
  DibujarSigno(c, m.signo, Color::White());
  Cifra(c, m.cifra, Color::White());
  return c.ToTexture("Logro_" + std::to_string(i));
}

std::shared_ptr<engine::Texture> MakeAchievementLockedIcon() {
  Canvas c(kMedal, kMedal);
  Disco(c, Hex(0x6b7280), Hex(0x2c313b));
  // A padlock.
  Fill(c, MakeOutline(RoundRect{{48, 32, 80, 72}, 16.0f}, 8.0f), Hex(0xb8bec9));
  // Drawn after the shackle, whose outline goes down to y = 72, so the body starting at 56 hides
  // its lower end and only the arch shows.
  FillWithOutline(c, RoundRect{{40, 56, 88, 96}, 6.0f}, VerticalGradient({40, 56, 88, 96}, Hex(0xd6dae2), Hex(0x8e95a3)),
                  kRim, 2.0f);
  Fill(c, Circle{{64, 72}, 5.0f}, Hex(0x3a3f4a));
  Fill(c, Capsule{{64, 74}, {64, 86}, 2.5f}, Hex(0x3a3f4a));
  return c.ToTexture("LogroBloqueado");
}

std::shared_ptr<engine::Texture> MakeTrophy(bool won) {
  constexpr int kW = 160, kH = 200;
  Canvas c(kW, kH);
  // The 160 by 200 canvas leaves at least 12 pixels around this box, room for the rim that Copa
  // adds outside the shape.
  const Box caja{16.0f, 12.0f, 144.0f, 186.0f};
  if (won) {
    Copa(c, caja, LinearGradient{{30.0f, 20.0f}, {130.0f, 170.0f}, Hex(0xfff3a6), Hex(0xc88a10)}, kRim, 3.0f);
    // The sheen on the bowl and a star on it.
    Fill(c, Capsule{{54, 40}, {50, 90}, 5.0f}, WithAlpha(Color::White(), 0.45f));
    // Centred on the box's middle, x = 80, and at y = 66 within the bowl, which spans about 33 to
    // 120. It has to follow the cup fill or it would be covered.
    Fill(c, Polygon{StarPoints({80.0f, 66.0f}, 17.0f, 0.45f, 5, -kPi / 2.0f)}, Hex(0xfff8d0));
    // The plate on the base.
    Fill(c, RoundRect{{56, 162, 104, 176}, 3.0f}, Hex(0x3a2a08));
  } else {
    // The same cup in one flat dark colour with a lighter rim, and without sheen, star or plate,
    // so it reads as an empty place for a trophy.
    Copa(c, caja, Solid{Hex(0x3a4152)}, Hex(0x5a6274), 2.0f);
  }
  // The two states get separate texture names, so they can be told apart by name.
  return c.ToTexture(won ? "Trofeo" : "TrofeoNoGanado");
}

}  // namespace assets
