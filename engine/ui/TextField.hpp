#pragma once
// A box the player types into: a team name, a picture's path. A tap on it starts editing; while
// it has the focus it takes the typed characters and Backspace; Enter, or a tap anywhere else,
// ends editing and hands the text to the `on_end_edit` handlers; Esc cancels: the text goes back
// to what it was when editing began and the `on_cancel_edit` handlers are called instead. The
// label that shows the text and the placeholder shown while it is empty are widgets of the
// screen, given by reference. While editing, the renderer shows a blinking caret after the text
// and, when the text is wider than its label, its end, cut at the label's left edge.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine::ui {

class Label;

class TextField : public Component {
 public:
  const std::string& text() const { return text_; }
  // Cut at the character limit, as typing would be.
  void SetText(std::string_view text);

  bool focused() const { return focused_; }
  // Starts editing (a tap on the field does this).
  void Focus();
  // Ends editing and calls the handlers with the text; nothing when not editing.
  void EndEdit();
  // Ends editing without a change: the text it had when editing began; nothing when not editing.
  void CancelEdit();

  void Start() override;
  void Update() override;
  // Hiding the field drops the focus without an end of editing.
  void OnDisable() override;

  Label* text_label = nullptr;      // shows the text
  Label* placeholder = nullptr;     // shown while the text is empty
  std::size_t character_limit = 0;  // characters (not bytes); 0: no limit
  UiEvent<const std::string&> on_end_edit;
  UiEvent<> on_cancel_edit;

 private:
  void Append(std::string_view utf8);
  void EraseLastCharacter();
  void ShowText();

  std::string text_;
  std::string text_before_edit_;
  bool focused_ = false;
};

}  // namespace engine::ui
