#pragma once
// Where each character of a label lands inside the label's rect: the label's colour runs are
// decoded from UTF-8, broken into lines (at line feeds, and at spaces when the label wraps; a
// word wider than the rect breaks between characters), and each line is placed by the label's
// alignment. All in pixels of the window, so the glyphs can be snapped to the pixel grid. The
// layout keeps its lists between labels, so laying out a HUD allocates nothing once it has grown.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TextRun.hpp"

namespace engine::gl {

// How far the pen moves past a character, in pixels at the layout's font size.
class GlyphAdvances {
 public:
  virtual ~GlyphAdvances() = default;
  virtual float Advance(char32_t codepoint) = 0;
};

struct TextBox {
  float width = 0.0f;        // pixels
  float height = 0.0f;       // pixels
  float line_height = 0.0f;  // pixels
  ui::HorizontalAlignment horizontal = ui::HorizontalAlignment::Left;
  ui::VerticalAlignment vertical = ui::VerticalAlignment::Top;
  bool wrap = false;
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  Color color;
  float x = 0.0f;         // pixels from the box's left edge to the pen
  float line_top = 0.0f;  // pixels from the box's top edge to the top of the glyph's line
};

class TextLayout {
 public:
  // Lays out the runs; the glyphs (spaces and line feeds left out) are in `glyphs()`.
  void Layout(std::span<const ui::TextRun> runs, const TextBox& box, GlyphAdvances& advances);
  // A caret (the text field being edited) goes where the pen stops after the last character.
  void LayoutWithCaret(std::span<const ui::TextRun> runs, const TextBox& box, GlyphAdvances& advances, Vec2& caret);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  std::size_t lineCount() const { return lines_.size(); }
  // Pixels, trailing spaces left out.
  float LineWidth(std::size_t line) const { return lines_[line].width; }

  // The next character of UTF-8 text from `at`, which moves past it; a broken sequence reads as
  // U+FFFD and moves one byte.
  static char32_t DecodeNext(std::string_view utf8, std::size_t& at);

 private:
  struct Char {
    char32_t codepoint;
    Color color;
    float advance;
  };
  struct Line {
    std::size_t begin;
    std::size_t end;  // one past the last character shown
    float width;
  };

  void Flatten(std::span<const ui::TextRun> runs, GlyphAdvances& advances);
  void BreakLines(const TextBox& box);
  void Place(const TextBox& box);

  std::vector<Char> chars_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  Vec2 end_pen_{0.0f};
};

}  // namespace engine::gl
