/*
 * Drives a text field as a player would, with taps, typed text and keys, and checks its focus, its
 * text and the moment an edit ends. Input is queued on the engine and takes effect in the step
 * that follows. The field's end-of-edit listener and the button beside it write into one journal,
 * so the tests can check the order of events as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/unit/engine/ui/UiFixture.hpp"

using engine::Key;
using engine::ui::Label;
using engine::ui::TextField;

namespace {

// A team-name field: a box with the typed text and a placeholder inside, and a button beside it.
class TextFieldScreen : public ui_test::UiFixture {
 protected:
  // The label and the placeholder are children of the box, but the field knows them only through
  // the two pointers set here.
  TextFieldScreen() : canvas(AddCanvas("Canvas")) {
    engine::Object& box = AddBox("Nombre", canvas, 100.0f, 100.0f, 400.0f, 60.0f);
    box.AddComponent<engine::ui::Image>();
    field = &box.AddComponent<TextField>();
    engine::Object& shown = AddBox("Texto", box, 0.0f, 0.0f, 400.0f, 60.0f);
    field->text_label = &shown.AddComponent<Label>();
    engine::Object& hint = AddBox("Placeholder", box, 0.0f, 0.0f, 400.0f, 60.0f);
    field->placeholder = &hint.AddComponent<Label>("Nombre del equipo");
    field->on_end_edit.AddListener([this](const std::string& text) { journal.push_back("end:" + text); });
    // Reads the field's text at the moment of the click, so an entry shows what saving would have
    // stored then.
    AddButton("Guardar", canvas, 600.0f, 100.0f, 100.0f, 60.0f, saves).AddListener([this] {
      journal.push_back("save:" + field->text());
    });
    h.Step();  // the field's first frame
  }

  // Queues the text and runs one frame, so the result can be checked as soon as this returns.
  void Type(const std::string& utf8) {
    h.engine().input().PushText(utf8);
    h.Step();
  }
  void Press(Key key) {
    h.engine().input().PushKey(key);
    h.Step();
  }

  engine::Object& canvas;
  TextField* field = nullptr;
  int saves = 0;
  // Events in the order they happened: "end:" entries from the field, "save:" entries from the
  // button.
  std::vector<std::string> journal;
  // The field covers x 100 to 500 and y 100 to 160, the button x 600 to 700 at the same height;
  // the third point lies outside both.
  static constexpr engine::Vec2 kOnField{150.0f, 130.0f};
  static constexpr engine::Vec2 kOnSave{650.0f, 130.0f};
  static constexpr engine::Vec2 kOnNothing{900.0f, 600.0f};
};

TEST_F(TextFieldScreen, ATapFocusesTypingEditsAndEnterEndsTheEdit) {
  EXPECT_TRUE(field->placeholder->enabled());
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");

  EXPECT_TRUE(testing_support::Tap(h.engine(), kOnField));
  EXPECT_TRUE(field->focused());
  Type("Escuderia");
  // Takes off the final "a", which the next text puts back.
  Press(Key::Backspace);
  Type("a Sur");
  EXPECT_EQ(field->text(), "Escuderia Sur");
  EXPECT_EQ(field->text_label->text(), "Escuderia Sur");
  // The placeholder shows while the text is empty and goes once there is some.
  EXPECT_FALSE(field->placeholder->enabled());
  EXPECT_TRUE(journal.empty());

  Press(Key::Enter);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(journal, (std::vector<std::string>{"end:Escuderia Sur"}));
  Press(Key::Enter);  // no longer editing: nothing more
  Type("x");
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(field->text(), "Escuderia Sur");
}

TEST_F(TextFieldScreen, ATapElsewhereEndsTheEditBeforeItsOwnClick) {
  testing_support::Tap(h.engine(), kOnField);
  Type("Rojo");
  testing_support::Tap(h.engine(), kOnField);  // on the field itself: still editing
  EXPECT_TRUE(field->focused());
  EXPECT_TRUE(journal.empty());

  // The edit has to end before the button's click runs, or a save could act on a name the field
  // has not yet reported.
  testing_support::Tap(h.engine(), kOnSave);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(journal, (std::vector<std::string>{"end:Rojo", "save:Rojo"}));

  testing_support::Tap(h.engine(), kOnField);
  testing_support::Tap(h.engine(), kOnNothing);
  EXPECT_FALSE(field->focused());
  // Nothing was typed this time, yet leaving the field still reports the end of an edit with the
  // same text, which makes the third entry.
  EXPECT_EQ(journal.back(), "end:Rojo");
  testing_support::Tap(h.engine(), kOnNothing);  // no editing to end
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TextFieldScreen, TappingAnotherFieldMovesTheFocus) {
  engine::Object& other_box = AddBox("Ciudad", canvas, 100.0f, 300.0f, 400.0f, 60.0f);
  // Given no text label or placeholder, so typing here also covers a field that has neither.
  auto& other = other_box.AddComponent<TextField>();
  // Gives the new field its first frame, as the constructor does for the other one.
  h.Step();
  testing_support::Tap(h.engine(), kOnField);
  Type("A");
  EXPECT_TRUE(testing_support::Tap(h.engine(), {150.0f, 330.0f}));
  EXPECT_FALSE(field->focused());
  EXPECT_TRUE(other.focused());
  Type("B");
  EXPECT_EQ(field->text(), "A");
  EXPECT_EQ(other.text(), "B");
  // Focusing the second field ended the first one's edit, and only once.
  EXPECT_EQ(journal, (std::vector<std::string>{"end:A"}));
}

TEST_F(TextFieldScreen, TheLimitCountsCharactersAndOnlyPrintableOnesAreTaken) {
  field->character_limit = 5;
  testing_support::Tap(h.engine(), kOnField);
  Type("Ñandú\n\t?");  // five characters in seven bytes; the rest is over the limit
  EXPECT_EQ(field->text(), "Ñandú");
  // Removes a whole character, here the two bytes of "ú".
  Press(Key::Backspace);
  EXPECT_EQ(field->text(), "Ñand");
  Type("\r\x7f\x80z!");  // control characters and a stray byte are dropped
  EXPECT_EQ(field->text(), "Ñandz");
  // Four one-byte characters and the two-byte "Ñ"; the "!" was a sixth character and did not fit.
  EXPECT_EQ(field->text().size(), 6u);
  // Three presses more than there are characters: on an empty field Backspace does nothing.
  for (int i = 0; i < 8; ++i) Press(Key::Backspace);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder->enabled());

  // Text set from code is cut to the limit too, and the label follows without a step.
  field->SetText("Demasiado largo");
  EXPECT_EQ(field->text(), "Demas");
  EXPECT_EQ(field->text_label->text(), "Demas");
}

TEST_F(TextFieldScreen, HidingTheFieldDropsTheFocusWithoutEndingTheEdit) {
  testing_support::Tap(h.engine(), kOnField);
  Type("Azul");
  field->object().SetActive(false);
  // Checked without a step, so the focus has to go as part of the hiding itself.
  EXPECT_FALSE(field->focused());
  field->object().SetActive(true);
  // Showing the field again does not give the focus back, so neither this key nor the text after
  // it reaches it.
  Press(Key::Enter);
  Type("x");
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(field->text(), "Azul");
}

}  // namespace
