/*
 * Checks how a widget's rectangle is worked out, in canvas units with y growing downwards. Resolve
 * is tried first on a fixed parent rectangle with no scene; then a tree of objects shows the same
 * arithmetic applied from parent to child, starting at the canvas; last, an Image narrows its
 * widget's rectangle to the part it draws. The expected values are worked by hand from the inputs
 * beside them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Image.hpp"
#include "tests/unit/engine/ui/UiFixture.hpp"

using engine::Vec2;
using engine::ui::Rect;
using engine::ui::RectLayout;

namespace engine::ui {
// Prints in the order of the initialisers, so a rectangle from a failure message can be compared
// directly with the expected column.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace engine::ui

namespace {

// On each axis the length is the span between the anchors plus size. The pivot picks a point at
// the same fraction of the span and of the widget; the two points are laid on each other and then
// moved by position.
struct LayoutCase {
  const char* what;
  // Anchors and pivot are fractions, 0 at the left or top and 1 at the right or bottom; size and
  // position are canvas units, and a negative size shrinks a stretched widget.
  Vec2 anchor_min, anchor_max, pivot, size, position;
  Rect expected;
};

// The parent sits away from the canvas origin so that a layout forgetting the parent's corner shows.
constexpr Rect kParent{100.0f, 50.0f, 400.0f, 200.0f};

// The last case traced along x: the anchors span 200 of the parent's 400, so the width is 200 + 20
// = 220. The pivot point lies at 100 + 400 * (0.5 + 0.5 * 0.25) = 350, and the left edge at 350 -
// 0.25 * 220 = 295.
TEST(RectLayout, ResolvesAnchorsPivotSizeAndPosition) {
  // clang-format off
  const LayoutCase cases[] = {
      // what                                   anchor_min    anchor_max    pivot          size            position        expected
      {"centred box",                           {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},  {100.f, 40.f},  {0.f, 0.f},     {250.f, 130.f, 100.f, 40.f}},
      {"top-left corner, moved down-right",     {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},  {60.f, 30.f},   {10.f, 20.f},   {110.f, 70.f, 60.f, 30.f}},
      {"bottom-right corner, pivot on its own", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},  {60.f, 30.f},   {-10.f, -5.f},  {430.f, 215.f, 60.f, 30.f}},
      {"pivot top-right at the centre",         {0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.0f},  {80.f, 20.f},   {0.f, 0.f},     {220.f, 150.f, 80.f, 20.f}},
      {"full stretch",                          {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},  {0.f, 0.f},     {0.f, 0.f},     kParent},
      {"stretch shrunk by the size",            {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},  {-40.f, -20.f}, {0.f, 0.f},     {120.f, 60.f, 360.f, 180.f}},
      {"stretch, pivot top-left, moved",        {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f},  {-40.f, -20.f}, {5.f, 5.f},     {105.f, 55.f, 360.f, 180.f}},
      {"bar along the bottom edge",             {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},  {0.f, 30.f},    {0.f, 0.f},     {100.f, 220.f, 400.f, 30.f}},
      {"right half, pivot weighs the span",     {0.5f, 0.0f}, {1.0f, 1.0f}, {0.25f, 0.5f}, {20.f, 0.f},    {0.f, 0.f},     {295.f, 50.f, 220.f, 200.f}},
  };
  // clang-format on
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RectLayout layout(c.anchor_min, c.anchor_max, c.pivot, c.size, c.position);
    EXPECT_EQ(layout.Resolve(kParent), c.expected);
  }
}

// Stretch takes the left and top insets, then the right and bottom ones: x is 100 + 10, y is 50 +
// 20, the width 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
TEST(RectLayout, StretchKeepsTheInsetsWhateverThePivot) {
  for (const Vec2 pivot : {Vec2(0.5f, 0.5f), Vec2(0.0f, 1.0f), Vec2(1.0f, 0.25f)}) {
    RectLayout layout;
    // Set before Stretch, because the position that gives these insets depends on it: along x, 10
    // - 40 * pivot, so -10 for a pivot of 0.5 and 10 for 0.
    layout.pivot = pivot;
    layout.Stretch({10.0f, 20.0f}, {30.0f, 40.0f});
    EXPECT_EQ(layout.Resolve(kParent), (Rect{110.0f, 70.0f, 360.0f, 140.0f})) << pivot.x << "," << pivot.y;
  }
}

// A suite name of its own, since gtest does not allow TEST and TEST_F to share one.
class RectLayoutTree : public ui_test::UiFixture {};

TEST_F(RectLayoutTree, NestedWidgetsFollowTheirParentsAndObjectsWithoutLayoutTakeTheParentRect) {
  engine::Object& canvas = AddCanvas("Canvas");
  // A layout on the canvas itself changes nothing: the canvas is the whole screen.
  canvas.AddComponent<RectLayout>().Pin({0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f}, {300.0f, 300.0f});
  engine::Object& panel = AddBox("Panel", canvas, 200.0f, 100.0f, 400.0f, 300.0f);
  // Has no RectLayout, so it passes the panel's rectangle on to the row unchanged.
  engine::Object& group = scene().CreateObject("Grupo", &panel.transform());
  engine::Object& row = scene().CreateObject("Fila", &group.transform());
  row.AddComponent<RectLayout>().Stretch({10.0f, 10.0f}, {10.0f, 250.0f});
  engine::Object& icon = scene().CreateObject("Icono", &row.transform());
  // Held by the middle of its right edge, 5 units in from the row's: x is 210 + 380 - 5 - 20 = 565
  // and y is 110 + 20 - 10 = 120.
  icon.AddComponent<RectLayout>(Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(20.0f, 20.0f),
                                Vec2(-5.0f, 0.0f));

  EXPECT_EQ(RectLayout::RectOf(canvas), (Rect{0.0f, 0.0f, 1280.0f, 720.0f}));
  EXPECT_EQ(panel.GetComponent<RectLayout>()->WorldRect(), (Rect{200.0f, 100.0f, 400.0f, 300.0f}));
  EXPECT_EQ(RectLayout::RectOf(group), (Rect{200.0f, 100.0f, 400.0f, 300.0f}));
  EXPECT_EQ(row.GetComponent<RectLayout>()->WorldRect(), (Rect{210.0f, 110.0f, 380.0f, 40.0f}));
  EXPECT_EQ(icon.GetComponent<RectLayout>()->WorldRect(), (Rect{565.0f, 120.0f, 20.0f, 20.0f}));

  // Moving or resizing the panel carries everything inside with it.
  panel.GetComponent<RectLayout>()->position = {0.0f, 0.0f};
  panel.GetComponent<RectLayout>()->size = {500.0f, 300.0f};
  // Read without a step in between, so the rectangle has to follow the fields at once. The row is
  // now 480 wide from x = 10, which puts the icon at 490 - 5 - 20 = 465.
  EXPECT_EQ(icon.GetComponent<RectLayout>()->WorldRect(), (Rect{465.0f, 20.0f, 20.0f, 20.0f}));

  // Outside any canvas a widget is laid out on the reference canvas.
  engine::Object& loose = scene().CreateObject("Suelto");
  loose.AddComponent<RectLayout>().Stretch({0.0f, 0.0f}, {640.0f, 0.0f});
  EXPECT_EQ(loose.GetComponent<RectLayout>()->WorldRect(), (Rect{0.0f, 0.0f, 640.0f, 720.0f}));
}

TEST_F(RectLayoutTree, ImageFillsFromTheLeftAndKeepsTheSpriteAspectWhenAsked) {
  engine::Object& canvas = AddCanvas("Canvas");
  engine::Object& bar = AddBox("Barra", canvas, 100.0f, 100.0f, 200.0f, 100.0f);
  // Only the sprite's width and height are set; their ratio is what the aspect cases depend on.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->w = 64.0f;
  sprite->h = 64.0f;
  auto& image = bar.AddComponent<engine::ui::Image>(sprite);

  const struct {
    float fill;
    bool keep_aspect;
    Rect expected;
  } cases[] = {
      // clang-format off
      {1.0f,  false, {100.f, 100.f, 200.f, 100.f}},
      {0.25f, false, {100.f, 100.f, 50.f, 100.f}},
      {-3.0f, false, {100.f, 100.f, 0.f, 100.f}},
      {7.0f,  false, {100.f, 100.f, 200.f, 100.f}},
      {1.0f,  true,  {150.f, 100.f, 100.f, 100.f}},  // a square picture centred in a wide box
      {0.5f,  true,  {150.f, 100.f, 50.f, 100.f}},
      // clang-format on
  };
  // The same image goes through all the cases, so both settings are written each time. Fill is
  // held to 0..1 and applied after the aspect fit: a square in the 200 by 100 box becomes 100 by
  // 100 at x = 150, and half of that is 50 wide from the same left edge.
  for (const auto& c : cases) {
    image.SetFillAmount(c.fill);
    image.preserve_aspect = c.keep_aspect;
    EXPECT_EQ(image.DrawRect(), c.expected) << "fill " << c.fill << " aspect " << c.keep_aspect;
  }
}

}  // namespace
