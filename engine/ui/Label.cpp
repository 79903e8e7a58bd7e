#include "engine/ui/Label.hpp"

#include "engine/ui/ColorMarkup.hpp"

namespace engine::ui {

Label::Label() { text_.reserve(kReservedTextBytes); }

Label::Label(std::string_view text, const Color& color) : color_(color) {
  text_.reserve(kReservedTextBytes);
  SetText(text);
}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  ColorMarkup::Parse(text_, color_, runs_);
}

void Label::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  for (TextRun& run : runs_) {
    if (!run.tagged) run.color = color;
  }
}

}  // namespace engine::ui
