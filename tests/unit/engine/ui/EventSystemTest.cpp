/*
 * Tests how a tap finds its button: the hit test picks the topmost object that takes taps, and the
 * click goes to the button which that object is or sits inside. Apart from the allocation test,
 * each test builds canvases with the fixture's helpers, gives its buttons an int to count their
 * clicks in, taps at screen positions and compares the counts, in places asking HitTest which
 * object took the tap. The counters run on through a test, so an expected value includes the
 * clicks of earlier steps. The last two tests cover the heap use of the dispatch and the driver
 * helpers that press, read and tap by name or position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Label.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/unit/engine/ui/UiFixture.hpp"

using engine::Vec2;
using engine::ui::Button;
using engine::ui::HitTest;

namespace {

class Taps : public ui_test::UiFixture {};

TEST_F(Taps, TheTopmostButtonClicksLaterSiblingsAndChildrenDrawingOverEarlierOnes) {
  engine::Object& canvas = AddCanvas("Canvas");
  int back = 0, front = 0, parent = 0, child = 0;
  // The numbers are x, y, width and height within the parent: this one spans x 100 to 300 and the
  // next 200 to 400, so both lie under a tap at x = 250.
  AddButton("Atras", canvas, 100.0f, 100.0f, 200.0f, 100.0f, back);
  AddButton("Delante", canvas, 200.0f, 100.0f, 200.0f, 100.0f, front);  // overlaps the right half
  Button& outer = AddButton("Exterior", canvas, 600.0f, 100.0f, 300.0f, 300.0f, parent);
  // Placed within the outer button, so on screen it starts at x = 600 + 100 = 700 and y = 100 +
  // 100 = 200.
  AddButton("Interior", outer.object(), 100.0f, 100.0f, 100.0f, 100.0f, child);

  TapAndStep({250.0f, 150.0f});  // the overlap
  EXPECT_EQ(back, 0);
  EXPECT_EQ(front, 1);
  TapAndStep({150.0f, 150.0f});  // only the back button is there
  EXPECT_EQ(back, 1);
  TapAndStep({750.0f, 250.0f});  // the inner button, drawn over its parent
  EXPECT_EQ(child, 1);
  EXPECT_EQ(parent, 0);
  TapAndStep({610.0f, 110.0f});  // the outer button around it
  EXPECT_EQ(parent, 1);
  TapAndStep({1000.0f, 600.0f});  // empty canvas
  EXPECT_EQ(back + front + parent + child, 4);
  EXPECT_EQ(HitTest(h.engine(), {1000.0f, 600.0f}), nullptr);
}

TEST_F(Taps, WhateverIsInsideAButtonClicksIt) {
  engine::Object& canvas = AddCanvas("Canvas");
  int clicks = 0;
  Button& button = AddButton("Comprar", canvas, 100.0f, 100.0f, 200.0f, 80.0f, clicks);
  // The caption lets taps through; the icon takes them but belongs to the button, even where it
  // pokes out of the button's rect.
  engine::Object& caption = AddBox("Texto", button.object(), 0.0f, 0.0f, 200.0f, 80.0f);
  caption.AddComponent<engine::ui::Label>("Comprar");
  // On screen the icon covers x 280 to 320 and y 80 to 120, while the button ends at x = 300 and
  // starts at y = 100; the tap at (310, 85) is therefore on the icon alone.
  engine::Object& icon = AddBox("Icono", button.object(), 180.0f, -20.0f, 40.0f, 40.0f);
  icon.AddComponent<engine::ui::Image>();

  EXPECT_EQ(HitTest(h.engine(), {150.0f, 140.0f}), &button.object());
  TapAndStep({150.0f, 140.0f});
  EXPECT_EQ(HitTest(h.engine(), {310.0f, 85.0f}), &icon);
  TapAndStep({310.0f, 85.0f});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Taps, APanelOverAButtonShieldsItUnlessItLetsTapsThrough) {
  engine::Object& canvas = AddCanvas("Canvas");
  int clicks = 0;
  AddButton("BotonHud", canvas, 0.0f, 0.0f, 200.0f, 100.0f, clicks);
  engine::Object& panel = AddPanel("Panel", canvas, 0.0f, 0.0f, 640.0f, 720.0f);
  engine::Object& text = AddBox("Texto", panel, 0.0f, 0.0f, 640.0f, 720.0f);
  text.AddComponent<engine::ui::Label>("Pausa");

  TapAndStep({50.0f, 50.0f});
  EXPECT_EQ(clicks, 0);
  // The label is on top but skipped, so the panel is hit; with no button above it in the tree, the
  // tap is used up.
  EXPECT_EQ(HitTest(h.engine(), {50.0f, 50.0f}), &panel);

  panel.GetComponent<engine::ui::Image>()->raycast_target = false;
  TapAndStep({50.0f, 50.0f});
  EXPECT_EQ(clicks, 1);

  // A label asked to take taps shields like a panel.
  text.GetComponent<engine::ui::Label>()->raycast_target = true;
  TapAndStep({50.0f, 50.0f});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(HitTest(h.engine(), {50.0f, 50.0f}), &text);
}

TEST_F(Taps, AButtonThatIsNotInteractableTakesTheTapWithoutClicking) {
  engine::Object& canvas = AddCanvas("Canvas");
  int beneath = 0, locked = 0;
  AddButton("Debajo", canvas, 0.0f, 0.0f, 400.0f, 400.0f, beneath);
  Button& button = AddButton("Bloqueado", canvas, 100.0f, 100.0f, 100.0f, 100.0f, locked);
  button.interactable = false;

  TapAndStep({150.0f, 150.0f});
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(beneath, 0);
  // Pressing from code obeys the same flag as a tap and reports the refusal by returning false.
  EXPECT_FALSE(button.Press());
  EXPECT_FALSE(testing_support::PressButton(h.engine(), "Bloqueado"));
  EXPECT_EQ(button.CurrentColor(), button.disabled_color);

  button.interactable = true;
  TapAndStep({150.0f, 150.0f});
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(beneath, 0);
}

TEST_F(Taps, HiddenOrDisabledWidgetsTakeNoTaps) {
  engine::Object& canvas = AddCanvas("Canvas");
  int beneath = 0, above = 0;
  AddButton("Debajo", canvas, 0.0f, 0.0f, 400.0f, 400.0f, beneath);
  engine::Object& group = scene().CreateObject("Grupo", &canvas.transform());
  Button& button = AddButton("Encima", group, 100.0f, 100.0f, 100.0f, 100.0f, above);

  button.object().SetActive(false);
  TapAndStep({150.0f, 150.0f});
  EXPECT_EQ(beneath, 1);
  EXPECT_FALSE(button.Press());

  button.object().SetActive(true);
  // The button itself is active again, so only its hidden parent can be what lets the tap through.
  group.SetActive(false);  // hidden with its parent
  TapAndStep({150.0f, 150.0f});
  EXPECT_EQ(beneath, 2);

  group.SetActive(true);
  button.SetEnabled(false);  // its picture still shields, but nothing clicks
  TapAndStep({150.0f, 150.0f});
  EXPECT_EQ(above, 0);
  EXPECT_EQ(beneath, 2);

  button.SetEnabled(true);
  TapAndStep({150.0f, 150.0f});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(beneath, 2);

  canvas.GetComponent<engine::ui::Canvas>()->SetEnabled(false);  // the whole screen off
  EXPECT_EQ(HitTest(h.engine(), {150.0f, 150.0f}), nullptr);
}

TEST_F(Taps, TheCanvasWithTheHigherSortOrderGetsTheTapFirst) {
  int hud = 0, menu = 0, overlay = 0;
  // Made before the HUD, so its win shows that sort order counts before order of creation; both
  // buttons fill the screen and lie under each tap here.
  engine::Object& menu_canvas = AddCanvas("Menu", 10);
  AddButton("BotonMenu", menu_canvas, 0.0f, 0.0f, 1280.0f, 720.0f, menu);
  engine::Object& hud_canvas = AddCanvas("Hud", 0);
  AddButton("BotonHud", hud_canvas, 0.0f, 0.0f, 1280.0f, 720.0f, hud);

  TapAndStep({640.0f, 360.0f});
  EXPECT_EQ(menu, 1);
  EXPECT_EQ(hud, 0);

  // Equal orders: the canvas made later draws on top.
  menu_canvas.GetComponent<engine::ui::Canvas>()->sort_order = 0;
  TapAndStep({640.0f, 360.0f});
  EXPECT_EQ(hud, 1);

  // A canvas that survives scene loads competes by the same rule.
  engine::Object& overlay_canvas = AddCanvas("Aviso", 5, &h.engine().scenes().persistent());
  AddButton("BotonAviso", overlay_canvas, 0.0f, 0.0f, 1280.0f, 720.0f, overlay);
  TapAndStep({640.0f, 360.0f});
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(hud, 1);

  // A canvas inside another is a layer of its own: it sorts by its own order, not its parent's.
  hud_canvas.GetComponent<engine::ui::Canvas>()->sort_order = 7;
  engine::Object& popup = AddCanvas("Emergente", 20);
  engine::Object& nested = scene().CreateObject("Anidado", &popup.transform());
  // The popup's 20 beats the HUD's 7, so the nested button would win the tap if it took its
  // parent's order; with its own -1 it loses, and with 9 it wins.
  auto& nested_canvas = nested.AddComponent<engine::ui::Canvas>(-1);
  int nested_clicks = 0;
  AddButton("BotonAnidado", nested, 0.0f, 0.0f, 100.0f, 100.0f, nested_clicks);
  TapAndStep({50.0f, 50.0f});
  EXPECT_EQ(nested_clicks, 0);
  EXPECT_EQ(hud, 2);
  nested_canvas.sort_order = 9;
  TapAndStep({50.0f, 50.0f});
  EXPECT_EQ(nested_clicks, 1);
  EXPECT_EQ(hud, 2);
}

TEST_F(Taps, EveryTapOfAFrameIsDeliveredAndHandlersMayChangeTheirList) {
  engine::Object& canvas = AddCanvas("Canvas");
  int a = 0, b = 0;
  Button& first = AddButton("A", canvas, 0.0f, 0.0f, 100.0f, 100.0f, a);
  AddButton("B", canvas, 200.0f, 0.0f, 100.0f, 100.0f, b);
  // A one-shot handler that removes every handler while the click is going on.
  int once = 0;
  first.AddListener([&] {
    ++once;
    // Listeners are dropped while they are being called. The click under way still counts in both,
    // and the third tap finds none, so a and once stay at 1.
    first.RemoveAllListeners();
  });
  h.engine().input().PushTap({50.0f, 50.0f});
  h.engine().input().PushTap({250.0f, 50.0f});
  h.engine().input().PushTap({50.0f, 50.0f});
  h.Step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(b, 1);

  const engine::ui::ListenerToken token = first.AddListener([&] { ++a; });
  first.AddListener([&] { ++once; });
  // The token names a single listener: the first goes and the second stays, so Press adds to once
  // but not to a.
  first.RemoveListener(token);
  EXPECT_TRUE(first.Press());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(once, 2);
}

TEST_F(Taps, DispatchAllocatesNothingWithoutTapsNorOnceWarm) {
  engine::Object& canvas = AddCanvas("Canvas");
  AddPanel("Fondo", canvas, 0.0f, 0.0f, 1280.0f, 720.0f);
  for (int i = 0; i < 20; ++i) {
    engine::Object& row =
        AddBox("Fila" + std::to_string(i), canvas, 0.0f, 30.0f * static_cast<float>(i), 600.0f, 30.0f);
    row.AddComponent<engine::ui::Label>("Piloto <color=#ff0000>" + std::to_string(i) + "</color>");
  }
  auto& input = h.engine().input();
  input.PushTap({10.0f, 10.0f});
  engine::ui::DispatchInput(h.engine());  // grows the working lists
  input.Clear();

  std::size_t before = testing_support::AllocationsSoFar();
  // Calls the dispatch directly, not through a step, so other work of a frame stays out of the
  // count.
  for (int frame = 0; frame < 60; ++frame) engine::ui::DispatchInput(h.engine());
  EXPECT_EQ(testing_support::AllocationsSoFar(), before);

  input.PushTap({300.0f, 300.0f});
  // Read after PushTap, so storage the queue may allocate for the tap is not blamed on the
  // dispatch.
  before = testing_support::AllocationsSoFar();
  engine::ui::DispatchInput(h.engine());
  EXPECT_EQ(testing_support::AllocationsSoFar(), before);
  input.Clear();
}

TEST_F(Taps, TheUiDriverPressesReadsAndTapsLikeAPlayer) {
  engine::Object& canvas = AddCanvas("Canvas");
  int clicks = 0;
  Button& buy = AddButton("Comprar", canvas, 100.0f, 100.0f, 200.0f, 80.0f, clicks);
  engine::Object& caption = AddBox("Texto", buy.object(), 0.0f, 0.0f, 200.0f, 80.0f);
  caption.AddComponent<engine::ui::Label>("<color=#00ff00>1000</color> $");
  AddPanel("Decorado", canvas, 800.0f, 0.0f, 100.0f, 100.0f);

  EXPECT_TRUE(testing_support::PressButton(h.engine(), "Comprar"));
  EXPECT_TRUE(testing_support::PressButton(h.engine(), "Canvas/Comprar"));
  // An object without a button and a name that no object has both answer false.
  EXPECT_FALSE(testing_support::PressButton(h.engine(), "Decorado"));
  EXPECT_FALSE(testing_support::PressButton(h.engine(), "NoExiste"));
  EXPECT_EQ(clicks, 2);

  // Asked about a button, it answers the text of the label inside, with the colour tags left in.
  EXPECT_EQ(testing_support::LabelText(h.engine(), "Comprar"), "<color=#00ff00>1000</color> $");
  EXPECT_EQ(testing_support::LabelText(h.engine(), "Canvas/Comprar/Texto"), "<color=#00ff00>1000</color> $");
  EXPECT_EQ(testing_support::LabelText(h.engine(), "NoExiste"), "");

  EXPECT_TRUE(testing_support::Tap(h.engine(), {150.0f, 150.0f}));
  EXPECT_EQ(clicks, 3);
  // False means that no button was clicked: here the panel is under the tap, and at the next point
  // there is nothing.
  EXPECT_FALSE(testing_support::Tap(h.engine(), {850.0f, 50.0f}));
  EXPECT_FALSE(testing_support::Tap(h.engine(), {1200.0f, 700.0f}));

  EXPECT_TRUE(testing_support::IsShown(h.engine(), "Canvas/Comprar/Texto"));
  caption.GetComponent<engine::ui::Label>()->SetEnabled(false);
  // The object is still active; a disabled label is enough for it to count as not shown.
  EXPECT_FALSE(testing_support::IsShown(h.engine(), "Canvas/Comprar/Texto"));
  buy.object().SetActive(false);
  EXPECT_FALSE(testing_support::IsShown(h.engine(), "Comprar"));
  EXPECT_FALSE(testing_support::PressButton(h.engine(), "Comprar"));
  EXPECT_EQ(clicks, 3);
}

}  // namespace
