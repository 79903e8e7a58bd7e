/*
 * Paints the menu and minimap pictures in code: a function opens a fresh Canvas, fills shapes on
 * it from back to front, and returns the result as a named texture. Order matters throughout,
 * because a border is a larger shape that the next fill partly covers. The button looks and the
 * light panel go through RoundedPanel, while the other pictures lay down their own layers. Nothing
 * is kept between calls, so asking twice paints twice.
 */
#include "assets/UiTextures.hpp"

#include <string>

#include "assets/Raster.hpp"
#include "assets/ResourcePaths.hpp"

namespace assets {
namespace {

constexpr int kSliced = 96;       // pixels, buttons and panels
constexpr float kRadius = 18.0f;  // corner radius, inside the slice border
const Color kRim = Hex(0x101217);
// A corner ends at its inset plus its radius: 1 + 18 = 19 px for the panels, 2 + 3 + 15 = 20 px
// for the frame. The 4 px allowance covers both, so a larger kRadius stops the build instead of
// letting stretched corners distort.
static_assert(kRadius + 4.0f <= static_cast<float>(kSliceBorderPx), "corners must stay inside the slice border");

// Callers fill this by position, so the field order is part of the contract.
struct Look {
  std::uint32_t top, bottom, border;
  const char* name;
};

std::shared_ptr<engine::Texture> RoundedPanel(const Look& look, float border_px, float sheen) {
  Canvas c(kSliced, kSliced);
  const Box outer{1.0f, 1.0f, kSliced - 1.0f, kSliced - 1.0f};
  // Shrinking the box and the radius by the same amount keeps both corner arcs concentric, so the
  // border has an even width round the bend (18 - 3 = 15 for buttons).
  const Box inner = outer.Expanded(-border_px);
  Fill(c, RoundRect{outer, kRadius}, Hex(look.border));
  // The gradient sits in the middle rows only, so stretching keeps its ends where they are.
  const Box middle{0.0f, static_cast<float>(kSliceBorderPx), 0.0f, static_cast<float>(kSliced - kSliceBorderPx)};
  Fill(c, RoundRect{inner, kRadius - border_px}, VerticalGradient(middle, Hex(look.top), Hex(look.bottom)));
  // The strip is 12 px high near the top edge. With a 3 px border it spans y 6 to 18, inside the
  // top slice, so stretching the button does not thicken it. A sheen of 0 skips it.
  if (sheen > 0.0f) {
    Fill(c, RoundRect{{inner.x0 + 3.0f, inner.y0 + 2.0f, inner.x1 - 3.0f, inner.y0 + 14.0f}, 7.0f},
         WithAlpha(Color::White(), sheen));
  }
  return c.ToTexture(look.name);
}

}  // namespace

std::shared_ptr<engine::Texture> MakeButton(ButtonLook look) {
  switch (look) {
    case ButtonLook::Primary:
      return RoundedPanel({0x3b8cff, 0x1a56c4, 0x0c2f70, "ButtonPrimary"}, 3.0f, 0.22f);
    case ButtonLook::Accent:
      return RoundedPanel({0xffab2e, 0xf0600f, 0x8a3406, "ButtonAccent"}, 3.0f, 0.25f);
    // The gradient runs from dark to light, the reverse of Primary, and there is no sheen, so the
    // button looks pushed in. Border colour and width match Primary, which keeps the outline still
    // when the two are swapped.
    case ButtonLook::Pressed:
      return RoundedPanel({0x1a4fb0, 0x2a6fe0, 0x0c2f70, "ButtonPressed"}, 3.0f, 0.0f);
    case ButtonLook::Disabled:
      return RoundedPanel({0x8d929b, 0x6c717a, 0x4a4e55, "ButtonDisabled"}, 3.0f, 0.1f);
    case ButtonLook::Light:
    default:
      return RoundedPanel({0xffffff, 0xdde2ea, 0x9aa2b0, "Button"}, 3.0f, 0.35f);
  }
}

std::shared_ptr<engine::Texture> MakePanel(bool dark) {
  // Look has no room for alpha, so only the opaque panel can use RoundedPanel; the translucent
  // dark one repeats its steps below.
  if (!dark) return RoundedPanel({0xf6f8fb, 0xe6eaf1, 0xc2c9d6, "PanelLight"}, 2.0f, 0.0f);
  Canvas c(kSliced, kSliced);
  const Box outer{1.0f, 1.0f, kSliced - 1.0f, kSliced - 1.0f};
  Fill(c, RoundRect{outer, kRadius}, WithAlpha(Hex(0x5a6c8c), 0.95f));
  const Box middle{0.0f, static_cast<float>(kSliceBorderPx), 0.0f, static_cast<float>(kSliced - kSliceBorderPx)};
  Fill(c, RoundRect{outer.Expanded(-2.0f), kRadius - 2.0f},
       VerticalGradient(middle, Hex(0x1b2434, 0.9f), Hex(0x0e131d, 0.9f)));
  return c.ToTexture("Panel");
}

std::shared_ptr<engine::Texture> MakeFrame() {
  Canvas c(kSliced, kSliced);
  const Box outer{2.0f, 2.0f, kSliced - 2.0f, kSliced - 2.0f};
  // The path is inset by 3, half the 6 px line width. The thin white line follows the same path
  // and must come second to show on the yellow.
  Fill(c, MakeOutline(RoundRect{outer.Expanded(-3.0f), kRadius - 3.0f}, 6.0f), Hex(0xffd21f));
  Fill(c, MakeOutline(RoundRect{outer.Expanded(-3.0f), kRadius - 3.0f}, 1.5f), WithAlpha(Color::White(), 0.7f));
  return c.ToTexture("Frame");
}

std::shared_ptr<engine::Texture> MakeBar(bool fill) {
  constexpr int kW = 128, kH = 48;
  Canvas c(kW, kH);
  // The pill is 32 px high, so radius 16 gives fully round ends; the background's inner pill is 28
  // px high and takes 14.
  const Box pill{2.0f, 8.0f, kW - 2.0f, kH - 8.0f};
  if (fill) {
    Fill(c, RoundRect{pill, 16.0f}, VerticalGradient(pill, Hex(0xffffff), Hex(0xd4d8de)));
    Fill(c, RoundRect{{pill.x0 + 6.0f, pill.y0 + 3.0f, pill.x1 - 6.0f, pill.y0 + 10.0f}, 4.0f},
         WithAlpha(Color::White(), 0.6f));
    return c.ToTexture("BarFill");
  }
  Fill(c, RoundRect{pill, 16.0f}, WithAlpha(Hex(0x4a5672), 0.95f));
  Fill(c, RoundRect{pill.Expanded(-2.0f), 14.0f}, VerticalGradient(pill, Hex(0x0c1019, 0.9f), Hex(0x1d2535, 0.9f)));
  return c.ToTexture("BarBackground");
}

std::shared_ptr<engine::Texture> MakeArrow(bool right) {
  constexpr int kSize = 96;
  Canvas c(kSize, kSize);
  const Vec2 o(48.0f, 48.0f);
  FillWithOutline(c, Circle{o, 40.0f}, VerticalGradient({0, 8, 0, 88}, Hex(0x3b8cff), Hex(0x1a56c4)), Hex(0x0c2f70),
                  3.0f, 4.0f);
  // Mirrors the chevron about the centre: the tip is at x 60 for right and x 36 for left, with the
  // tails at 40 and 56.
  const float s = right ? 1.0f : -1.0f;
  const Polyline chevron{
      {{o.x - 8.0f * s, o.y - 20.0f}, {o.x + 12.0f * s, o.y}, {o.x - 8.0f * s, o.y + 20.0f}}, 6.0f, false};
  Fill(c, chevron, Color::White());
  return c.ToTexture(right ? "ArrowRight" : "ArrowLeft");
}

std::shared_ptr<engine::Texture> MakeCloseIcon() {
  constexpr int kSize = 96;
  Canvas c(kSize, kSize);
  const Vec2 o(48.0f, 48.0f);
  FillWithOutline(c, Circle{o, 40.0f}, VerticalGradient({0, 8, 0, 88}, Hex(0xff5a4a), Hex(0xc41d12)), Hex(0x5a0a05),
                  3.0f, 4.0f);
  Fill(c, MakeUnion(Capsule{{34, 34}, {62, 62}, 6.0f}, Capsule{{62, 34}, {34, 62}, 6.0f}), Color::White());
  return c.ToTexture("Close");
}

std::shared_ptr<engine::Texture> MakeDot() {
  constexpr int kSize = 32;
  Canvas c(kSize, kSize);
  Fill(c, Circle{{16.0f, 16.0f}, 13.0f}, Color::White());
  return c.ToTexture("Dot");
}

std::shared_ptr<engine::Texture> MakeLockIcon() {
  constexpr int kSize = 96;
  Canvas c(kSize, kSize);
  const Color gold = Hex(0xf2b200);
  // The same shackle outline grown by 3 px goes down first and shows as a dark edge round the grey
  // one. The body, painted later from y 40, hides the shackle's lower end at y 60.
  Fill(c, MakeGrow(MakeOutline(RoundRect{{28, 8, 68, 60}, 20.0f}, 9.0f), 3.0f), kRim);
  Fill(c, MakeOutline(RoundRect{{28, 8, 68, 60}, 20.0f}, 9.0f), Hex(0xb9bec6));
  const Box body{16.0f, 40.0f, 80.0f, 90.0f};
  FillWithOutline(c, RoundRect{body, 10.0f}, VerticalGradient(body, Shade(gold, 1.3f), Shade(gold, 0.8f)), kRim, 3.0f,
                  3.0f);
  Fill(c, MakeUnion(Circle{{48, 60}, 7.0f}, RoundRect{{45, 60, 51, 78}, 2.0f}), kRim);
  return c.ToTexture("Lock");
}

std::shared_ptr<engine::Texture> MakeMinimapMarker(bool player) {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  const Vec2 o(32.0f, 32.0f);
  if (player) {
    // The halo comes first so that the disc covers its middle and leaves only a glow round it.
    Fill(c, Circle{o, 30.0f}, WithAlpha(Hex(0xffd21f), 0.45f), 1.0f, 6.0f);
    FillWithOutline(c, Circle{o, 24.0f}, Hex(0xffd21f), kRim, 3.0f);
    // y grows downwards, so the tip at y 12 points to the picture's top; the notch at y 37 between
    // tails at y 44 makes the heading readable.
    FillWithOutline(c, Polygon{{{32, 12}, {46, 44}, {32, 37}, {18, 44}}}, Solid{Color::White()}, kRim, 2.0f);
    return c.ToTexture("MinimapPlayer");
  }
  FillWithOutline(c, Circle{o, 24.0f}, Color::White(), kRim, 4.0f);
  return c.ToTexture("MinimapMarker");
}

// Only the rim: the frame lies over the map camera's square, and any fill would dim the map and
// its markers under it.
std::shared_ptr<engine::Texture> MakeMinimapFrame() {
  constexpr int kSize = 128;
  Canvas c(kSize, kSize);
  const Box box{1.0f, 1.0f, kSize - 1.0f, kSize - 1.0f};
  Fill(c, MakeOutline(RoundRect{box.Expanded(-1.5f), 5.0f}, 3.0f), WithAlpha(Hex(0xd9e1ee), 0.9f));
  return c.ToTexture("MinimapFrame");
}

}  // namespace assets
