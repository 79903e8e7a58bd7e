/*
 * Edits one line of UTF-8 text while the field has the focus. Set and typed text both pass through
 * Append, which filters it and applies the character limit, and ShowText then copies the result to
 * the label. Focus opens an edit, and EndEdit, CancelEdit or disabling the field closes it.
 */
#include "engine/ui/TextField.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"

namespace engine::ui {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  if (b >= 0xF0u && b < 0xF8u) return 4;
  if (b >= 0xE0u) return b < 0xF0u ? 3 : 1;
  if (b >= 0xC0u) return 2;
  return 1;
}

// A lead byte followed by all its continuation bytes.
bool IsWholeCharacter(std::string_view utf8, std::size_t at, std::size_t length) {
  // The length is checked before the loop, so a character cut off at the end of the text is
  // refused without reading past it.
  if (IsContinuationByte(utf8[at]) || at + length > utf8.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuationByte(utf8[at + i])) return false;
  }
  return true;
}

// Line breaks, tabs and the like have no place in a one-line field.
bool IsControl(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20u || b == 0x7Fu;
}

// Counts the bytes that start a character, so an accented letter of two bytes counts once towards
// the limit.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

}  // namespace

void TextField::SetText(std::string_view text) {
  if (text == text_) return;
  text_.clear();
  Append(text);
  ShowText();
}

void TextField::Append(std::string_view utf8) {
  std::size_t count = CharacterCount(text_);
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = SequenceLength(utf8[at]);
    if (!IsWholeCharacter(utf8, at, length)) {
      ++at;  // a broken byte is dropped, not shown
      continue;
    }
    const std::string_view character = utf8.substr(at, length);
    at += length;
    if (length == 1 && IsControl(character[0])) continue;
    // A limit of 0 means none. Once the limit is reached, the rest of the text is dropped.
    if (character_limit > 0 && count >= character_limit) break;
    text_.append(character);
    ++count;
  }
}

void TextField::EraseLastCharacter() {
  while (!text_.empty() && IsContinuationByte(text_.back())) text_.pop_back();
  // The loop has removed the continuation bytes, so this takes the lead byte: for C3 A9 the loop
  // drops A9 and this line C3.
  if (!text_.empty()) text_.pop_back();
}

void TextField::ShowText() {
  if (text_label) text_label->SetText(text_);
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

void TextField::Focus() {
  // A second Focus during an edit must not overwrite the text that CancelEdit restores.
  if (!isActiveAndEnabled() || focused_) return;
  focused_ = true;
  text_before_edit_ = text_;
}

void TextField::EndEdit() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls EndEdit again finds nothing to end.
  focused_ = false;
  on_end_edit.Invoke(text_);
}

void TextField::CancelEdit() {
  if (!focused_) return;
  focused_ = false;
  // Goes back to the text at the time of Focus, undoing any SetText made during the edit as well.
  text_ = text_before_edit_;
  ShowText();
  on_cancel_edit.Invoke();
}

void TextField::Start() { ShowText(); }

void TextField::Update() {
  if (!focused_) return;
  const Input& input = engine().input();
  const std::size_t before = text_.size();
  bool changed = false;
  if (!input.text().empty()) {
    Append(input.text());
    // Append only adds, so an equal size means that everything typed was refused and the label
    // needs no update.
    changed = text_.size() != before;
  }
  // Typed text goes in first, so a Backspace in the same frame removes the last character just
  // typed.
  if (input.KeyPressed(Key::Backspace) && !text_.empty()) {
    EraseLastCharacter();
    changed = true;
  }
  if (changed) ShowText();
  // Comes after the typing, so the event carries this frame's characters too. If both keys are
  // pressed, Enter wins over Escape.
  if (input.KeyPressed(Key::Enter)) {
    EndEdit();
  } else if (input.KeyPressed(Key::Escape)) {
    CancelEdit();
  }
}

// The edit stops without either event, and the text typed so far stays.
void TextField::OnDisable() { focused_ = false; }

}  // namespace engine::ui
