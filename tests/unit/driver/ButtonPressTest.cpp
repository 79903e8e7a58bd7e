// Pressing a button by its object's name, as the tests, `corvanta --press` and `corvanta-sim ui`
// do: only a button on screen that can be pressed and that a tap reaches clicks, and a press that cannot happen says why
// and names the buttons on screen.

#include <gtest/gtest.h>

#include <string>

#include "driver/ButtonPress.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/unit/engine/ui/UiFixture.hpp"

namespace {

class ButtonPress : public ui_test::UiFixture {};

TEST_F(ButtonPress, OnlyAShownPressableButtonClicksAndAFailedPressSaysWhyAndNamesTheButtonsOnScreen) {
  engine::Object& canvas = AddCanvas("Canvas");
  // Each button bumps a counter of its own, so a click that lands on the wrong button shows up in
  // the sums below.
  int buy = 0, locked = 0, hidden = 0, faded = 0, covered = 0;
  AddButton("Comprar", canvas, 0.0f, 0.0f, 100.0f, 50.0f, buy);
  AddButton("Bloqueado", canvas, 0.0f, 60.0f, 100.0f, 50.0f, locked).interactable = false;
  engine::Object& panel = AddPanel("Panel", canvas, 200.0f, 0.0f, 300.0f, 300.0f);
  AddButton("Oculto", panel, 0.0f, 0.0f, 100.0f, 50.0f, hidden);
  // Hides the button through its parent: Oculto itself stays active, yet must count as off screen
  // and be missing from the listed buttons.
  panel.SetActive(false);
  // The object stays active here and only its Image is disabled, which is enough to take the
  // button off screen.
  AddButton("Desvanecido", canvas, 0.0f, 120.0f, 100.0f, 50.0f, faded)
      .object()
      .GetComponent<engine::ui::Image>()
      ->SetEnabled(false);
  AddButton("Tapado", canvas, 600.0f, 0.0f, 100.0f, 50.0f, covered);
  // Spans x 550 to 750, around Tapado's 600 to 700, and is added after it. Added earlier, it would
  // not lie on top.
  AddPanel("Escudo", canvas, 550.0f, 0.0f, 200.0f, 200.0f);  // drawn over it, taking taps

  struct Caso {
    const char* nombre;
    const char* motivo;
  };
  const Caso casos[] = {
      {"NoExiste", "there is no button 'NoExiste'"},
      {"Panel", "there is no button 'Panel'"},  // a plain panel is no button
      {"Oculto", "the button 'Oculto' is not on screen"},
      {"Desvanecido", "the button 'Desvanecido' is not on screen"},
      {"Bloqueado", "the button 'Bloqueado' cannot be pressed now"},
      {"Tapado", "the button 'Tapado' is covered by another widget"},
  };
  for (const Caso& caso : casos) {
    std::string error;
    EXPECT_FALSE(driver::PressButton(h.engine(), caso.nombre, &error)) << caso.nombre;
    // The list keeps the order of creation and marks locked and covered buttons, while hidden and
    // faded ones are left out.
    EXPECT_EQ(error, std::string(caso.motivo) + "; buttons on screen: Comprar Bloqueado (locked) Tapado (covered)") << caso.nombre;
  }
  EXPECT_EQ(locked + hidden + faded + covered, 0);

  EXPECT_TRUE(driver::PressButton(h.engine(), "Comprar"));
  // A name may carry its parent's path. Panel/Comprar fails because Comprar hangs from Canvas, so
  // buy ends at 2, not 3.
  EXPECT_TRUE(driver::PressButton(h.engine(), "Canvas/Comprar"));
  EXPECT_FALSE(driver::PressButton(h.engine(), "Panel/Comprar"));
  EXPECT_EQ(buy, 2);

  canvas.SetActive(false);
  std::string error;
  EXPECT_FALSE(driver::PressButton(h.engine(), "Comprar", &error));
  EXPECT_EQ(error, "the button 'Comprar' is not on screen; no button is on screen");
}

TEST_F(ButtonPress, OfTwoButtonsOfOneNameTheOneOnScreenClicksAndThePressEndsTheEditingOfAField) {
  engine::Object& canvas = AddCanvas("Canvas");
  int first = 0, second = 0;
  // The inactive twin is created first, so a search that settled for the first match by name would
  // fail here.
  AddButton("BotonCerrar", canvas, 0.0f, 0.0f, 100.0f, 50.0f, first).object().SetActive(false);
  AddButton("BotonCerrar", canvas, 0.0f, 60.0f, 100.0f, 50.0f, second);
  engine::ui::TextField& field = AddBox("Nombre", canvas, 300.0f, 0.0f, 200.0f, 50.0f)
                                     .AddComponent<engine::ui::TextField>();
  std::string ended;
  // The brackets tell an ending with empty text, "[]", from no ending at all, "".
  field.on_end_edit.AddListener([&ended](const std::string& text) { ended = "[" + text + "]"; });
  // The field must hold the focus before the press, or there would be no editing to end.
  field.Focus();
  field.SetText("Ana");

  EXPECT_TRUE(driver::PressButton(h.engine(), "BotonCerrar"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(field.focused()) << "a tap on a button ends the editing";
  EXPECT_EQ(ended, "[Ana]");
}

}  // namespace
