// The keyboard and the mouse pointer on a screen: Esc goes back through the topmost way back on
// screen, Enter presses the focused or the default button, Tab moves the focus over the buttons a
// tap could reach, the pointer lights the button it rests on, and while a field is being edited
// Esc and Enter are the field's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BackHandler.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Navigation.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/unit/engine/ui/UiFixture.hpp"

namespace {

using engine::Key;
using engine::ui::BackHandler;
using engine::ui::Button;

class Navigation : public ui_test::UiFixture {
 protected:
  void Press(Key key) {
    h.engine().input().PushKey(key);
    h.Step();
  }
  // The way back of `object`, which writes its name into `log`.
  BackHandler& Back(engine::Object& object, std::vector<std::string>& log) {
    return object.AddComponent<BackHandler>([&log, &object] { log.push_back(object.name()); });
  }
  engine::ui::Navigation& nav() { return h.engine().navigation(); }
  static int Id(const Button& b) { return b.object().GetInstanceID(); }
};

TEST_F(Navigation, EscGoesBackThroughTheTopmostWayBackOnScreen) {
  std::vector<std::string> log;
  engine::Object& screen = AddCanvas("Pantalla");
  Back(screen, log);  // the top bar's back, say
  engine::Object& panel = AddPanel("Panel", screen, 100.0f, 100.0f, 400.0f, 300.0f);
  Back(panel, log);
  engine::Object& first = AddPanel("Primero", screen, 600.0f, 100.0f, 200.0f, 200.0f);
  BackHandler& first_back = Back(first, log);
  engine::Object& over = AddCanvas("Encima", 5);
  engine::Object& dialog = AddPanel("Dialogo", over, 300.0f, 300.0f, 200.0f, 100.0f);
  Back(dialog, log);
  engine::Object& outside = scene().CreateObject("LogicaEscena");  // on no canvas
  Back(outside, log);

  Press(Key::Escape);  // the higher canvas first
  dialog.SetActive(false);
  Press(Key::Escape);  // then the later sibling, drawn over the earlier one
  first_back.SetEnabled(false);
  Press(Key::Escape);
  panel.SetActive(false);
  Press(Key::Escape);  // the screen's own
  screen.SetActive(false);
  Press(Key::Escape);  // the one on no canvas comes last
  EXPECT_EQ(log, (std::vector<std::string>{"Dialogo", "Primero", "Panel", "Pantalla", "LogicaEscena"}));
  h.Step();
  EXPECT_EQ(log.size(), 5u) << "only a press of Esc goes back";
}

TEST_F(Navigation, EnterPressesTheFocusedElseTheDefaultButtonAndTabOnlyVisitsWhatATapWouldPress) {
  engine::Object& canvas = AddCanvas("Canvas");
  int a = 0, b = 0, locked = 0, covered = 0, hidden = 0;
  Button& first = AddButton("A", canvas, 0.0f, 0.0f, 100.0f, 50.0f, a);
  Button& second = AddButton("B", canvas, 0.0f, 100.0f, 100.0f, 50.0f, b);
  second.is_default = true;
  AddButton("Bloqueado", canvas, 0.0f, 200.0f, 100.0f, 50.0f, locked).interactable = false;
  AddButton("Tapado", canvas, 600.0f, 0.0f, 100.0f, 50.0f, covered);
  AddButton("Oculto", canvas, 0.0f, 300.0f, 100.0f, 50.0f, hidden).object().SetActive(false);
  AddPanel("Escudo", canvas, 550.0f, 0.0f, 300.0f, 300.0f);

  Press(Key::Enter);
  EXPECT_EQ(b, 1) << "the default button";
  EXPECT_EQ(nav().focused_id(), 0);
  Press(Key::Tab);
  EXPECT_EQ(nav().focused_id(), Id(first));
  Press(Key::Tab);
  EXPECT_EQ(nav().focused_id(), Id(second));
  Press(Key::Tab);
  EXPECT_EQ(nav().focused_id(), Id(first)) << "round again, past the locked, covered and hidden ones";
  Press(Key::Enter);
  EXPECT_EQ(a, 1) << "the focused button";
  EXPECT_EQ(b, 1);

  // A focused button that can no longer be pressed hands Enter back to the default.
  first.interactable = false;
  Press(Key::Enter);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(locked + covered + hidden, 0);
}

TEST_F(Navigation, WhileAFieldIsEditedEscCancelsItAndEnterEndsItAndNeitherActsOnTheScreen) {
  std::vector<std::string> log;
  engine::Object& canvas = AddCanvas("Canvas");
  Back(canvas, log);
  int accepted = 0;
  AddButton("Aceptar", canvas, 0.0f, 200.0f, 100.0f, 50.0f, accepted).is_default = true;
  engine::Object& box = AddBox("Nombre", canvas, 0.0f, 0.0f, 300.0f, 40.0f);
  auto& field = box.AddComponent<engine::ui::TextField>();
  field.text_label = &scene().CreateObject("Texto", &box.transform()).AddComponent<engine::ui::Label>();
  std::vector<std::string> ended;
  int cancelled = 0;
  field.on_end_edit.AddListener([&ended](const std::string& t) { ended.push_back(t); });
  field.on_cancel_edit.AddListener([&cancelled] { ++cancelled; });
  field.SetText("Ana");
  h.Step();

  field.Focus();
  h.engine().input().PushText("bel");
  h.Step();
  EXPECT_EQ(field.text(), "Anabel");
  Press(Key::Escape);
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(field.text(), "Ana") << "back to the text it had";
  EXPECT_EQ(field.text_label->text(), "Ana");
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(ended.empty());

  field.Focus();
  h.engine().input().PushText(" María");
  Press(Key::Enter);
  EXPECT_EQ(ended, (std::vector<std::string>{"Ana María"}));
  EXPECT_TRUE(log.empty()) << "Esc cancelled the editing only";
  EXPECT_EQ(accepted, 0) << "Enter ended the editing only";

  Press(Key::Escape);
  EXPECT_EQ(log.size(), 1u) << "once nothing is edited Esc goes back";
}

TEST_F(Navigation, ThePointerLightsTheButtonItWouldPressAndCostsNothingOnceRunning) {
  engine::Object& canvas = AddCanvas("Canvas");
  int clicks = 0;
  Button& buy = AddButton("Comprar", canvas, 100.0f, 100.0f, 200.0f, 80.0f, clicks);
  engine::Object& caption = AddBox("Texto", buy.object(), 0.0f, 0.0f, 200.0f, 80.0f);
  caption.AddComponent<engine::ui::Label>("Comprar");
  AddButton("Bloqueado", canvas, 400.0f, 100.0f, 200.0f, 80.0f, clicks).interactable = false;
  AddPanel("Panel", canvas, 700.0f, 100.0f, 200.0f, 80.0f);

  struct Caso {
    std::optional<engine::Vec2> pointer;
    int hovered;
  };
  const Caso casos[] = {
      {engine::Vec2(150.0f, 140.0f), Id(buy)},  // over its caption: the button's
      {engine::Vec2(450.0f, 140.0f), 0},        // a button that cannot be pressed
      {engine::Vec2(750.0f, 140.0f), 0},        // a panel
      {std::nullopt, 0},                        // off the window
  };
  for (const Caso& caso : casos) {
    h.engine().input().SetPointerPosition(caso.pointer);
    h.Step();
    EXPECT_EQ(nav().hovered_id(), caso.hovered) << (caso.pointer ? caso.pointer->x : -1.0f);
  }
  EXPECT_EQ(clicks, 0) << "resting is no tap";

  h.engine().input().SetPointerPosition(engine::Vec2(150.0f, 140.0f));
  h.Step(5);
  const std::size_t before = testing_support::AllocationsSoFar();
  h.Step(60);
  EXPECT_EQ(testing_support::AllocationsSoFar(), before);
}

}  // namespace
