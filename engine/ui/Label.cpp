/*
 * Keeps the given text beside the coloured runs parsed from it, reparsing only when the text
 * changes.
 */
#include "engine/ui/Label.hpp"

#include "engine/ui/ColorMarkup.hpp"

namespace engine::ui {

Label::Label() { Reserve(); }

Label::Label(std::string_view text, const Color& color) : color_(color) {
  Reserve();
  SetText(text);
}

void Label::Reserve() {
  text_.reserve(kReservedTextBytes);
  // The run exists only for its storage: run_count_ stays 0 until a text is parsed.
  runs_.resize(1);
  runs_.front().text.reserve(kReservedTextBytes);
}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  run_count_ = ColorMarkup::ParseInto(text_, color_, runs_);
}

void Label::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  // Recolours the parsed runs in place; tagged ones keep the colour of their tag.
  for (std::size_t i = 0; i < run_count_; ++i) {
    if (!runs_[i].tagged) runs_[i].color = color;
  }
}

}  // namespace engine::ui
